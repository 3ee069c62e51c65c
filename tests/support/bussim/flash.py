"""Flash backup and restore: a device keeps memory["flash"], a list of
blocks [flag, start address, data hex]. 0xDC10 gives the block count,
0xDC14 [n] one block, 0xDC16 [N] sets the count of a restore (the store is
cut or padded to N empty blocks), 0xDC1A [n, flag, address, data] writes
block n. memory["flash_silent_block"] = n: block n is never answered;
memory["flash_short_block"] = n: block n's reply ends after the block number."""

from .device import handles

OK, FAIL = 0xF8, 0xF5


def _store(dev):
    return dev.memory.setdefault("flash", [])


@handles(0xDC10)
def block_count(dev, req):
    n = len(_store(dev))
    return bytes([OK, n >> 8, n & 0xFF])


@handles(0xDC14)
def read_block(dev, req):
    if len(req.data) < 2:
        return None
    n = req.data[0] << 8 | req.data[1]
    if dev.memory.get("flash_silent_block") == n:
        return None
    if dev.memory.get("flash_short_block") == n:
        return bytes(req.data[:2])
    blocks = _store(dev)
    if not 1 <= n <= len(blocks):
        return None
    flag, address, data = blocks[n - 1]
    return bytes(req.data[:2]) + bytes([flag & 0xFF, (address >> 16) & 0xFF, (address >> 8) & 0xFF,
                                        address & 0xFF]) + bytes.fromhex(data)


@handles(0xDC16)
def write_count(dev, req):
    if len(req.data) < 2:
        return bytes([FAIL])
    n = req.data[0] << 8 | req.data[1]
    blocks = _store(dev)
    del blocks[n:]
    blocks.extend([[0, 0, ""]] * (n - len(blocks)))
    return bytes([OK])


@handles(0xDC1A)
def write_block(dev, req):
    if len(req.data) < 6:
        return None
    n = req.data[0] << 8 | req.data[1]
    blocks = _store(dev)
    if not 1 <= n <= len(blocks):
        return bytes([FAIL]) + bytes(req.data[:2])
    address = req.data[3] << 16 | req.data[4] << 8 | req.data[5]
    blocks[n - 1] = [req.data[2], address, bytes(req.data[6:]).hex()]
    return bytes([OK]) + bytes(req.data[:2])
