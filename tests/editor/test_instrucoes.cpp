#include "../support/teste_qt.h"
class TVazio : public QObject { Q_OBJECT };
VREN_QTEST_MAIN(TVazio)
#include "test_instrucoes.moc"
