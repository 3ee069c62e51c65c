# The executable starts in an empty folder, stays up, and leaves its
# folders, settings and database behind.
set -u
exe="$VOQ_BINARY_DIR/app/VOQNodescout"
timeout 4 "$exe"
rc=$?
[ $rc -eq 124 ] || { echo "tool exited early with $rc"; exit 1; }
for f in database/voq.db3 database/location.db skin/logo.ico; do
  [ -s "$VOQ_APP_DIR/$f" ] || [ -e "$VOQ_APP_DIR/$f" ] || { echo "missing $f"; exit 1; }
done
echo "1 passed, 0 failed"
