#pragma once

// Shared fixture of the security-module page tests: one simulated module
// (type 3049) whose memory every test function starts from afresh, the
// pages opened on it, and the data of the frames it received.
#include "channel/ChannelHarness.h"

#include "pages/security/SecurityTargetPage.h"

#include <QLineEdit>

namespace sectest {

using namespace chtest;

constexpr char kNotRead[] = "Data have not been read yet,it can not be modified,Please read again!";
constexpr int kType = 3049;

// Hex data of the requests of one operation code, in order.
inline QStringList dataOfOp(const QList<QByteArray> &frames, quint16 op)
{
    QStringList out;
    for (const QByteArray &f : framesOf(frames, op))
        out << QString::fromLatin1(dataOf(f).toHex());
    return out;
}

class SecurityFixture : public PageFixture<SecurityTargetPage>
{
protected:
    SecurityFixture(int module, const QJsonObject &memory)
        : m_module(module)
        , m_memory(memory)
    {
    }

    // initTestCase: the simulator with the module, the tool's link on it.
    bool startModule()
    {
        return m_sim.start(QJsonArray{device(1, m_module, kType, "VOQ-SEC V1.02", m_memory)}) && connectTool(m_sim);
    }
    // init: no faults, the starting memory, an empty log, new seams.
    void startFunction()
    {
        m_sim.clearFaults();
        setMemory({});
        m_sim.clearLog();
        resetSeams();
    }
    template<typename Page>
    Page *open() { return openPage<Page>(m_module, kType, false); }
    void read() { m_page->refresh(); waitIdle(m_page.get()); }
    // The starting memory with these keys replaced.
    void setMemory(const QJsonObject &extra)
    {
        QJsonObject memory = m_memory;
        for (auto it = extra.begin(); it != extra.end(); ++it)
            memory.insert(it.key(), it.value());
        m_sim.setMemory(1, m_module, memory);
    }
    QJsonObject memoryOf(const char *key) { return m_sim.memory(1, m_module).value(QLatin1String(key)).toObject(); }
    void typeInto(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    const int m_module;
    const QJsonObject m_memory;
};

} // namespace sectest
