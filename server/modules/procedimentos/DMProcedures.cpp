#include "server/modules/Modulos.h"

// The procedures that forms call while a document is typed; so far the
// system alerts of the main window.
extern const DefinicaoModulo DMProcedures{
    .Classe = "TRDMProcedures",
    .Transacoes = {{"TrProcedures"}},
    .Queries = {{.Nome = "QAlertasSistema",
                 .Sql = "select IFK_EMPRESAS, SNOMEEMPRESA, IPKALERTA, SALERTA, IRETORNOAUX, DRETORNOAUX, SRETORNOAUX\n"
                        "from P_ALERTASSISTEMA(:iPkSistema, :iPkUsuario)",
                 .Transacao = "TrProcedures"}},
    .Provedores = {{.Nome = "dspAlertasSistema", .DataSet = "QAlertasSistema"}},
};
