#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The Simples Nacional rates of one company by date.
extern const DefinicaoModulo DMCadAliquotasSIMPLES{
    .Classe = "TRDMCadAliquotasSIMPLES",
    .Transacoes = {{"TrAliquotasSIMPLES"}},
    .Atualizacoes = {{.Nome = "updAliquotasSIMPLES", .Tabela = "ALIQUOTASSIMPLES"}},
    .Queries = {{.Nome = "qAliquotasSIMPLES",
                 .Sql = "select A.Pk, A.Fk_Empresas, A.Data, A.AliquotaICMS, A.AliqTotalServicos,\n"
                        "  A.AliqTotalFabricacao, A.AliqTotalRevenda\n"
                        "from AliquotasSIMPLES A\n"
                        "where " + ChaveOuTodas("A") + " and A.Fk_Empresas = :Fk_Empresas",
                 .Transacao = "TrAliquotasSIMPLES",
                 .Atualizacao = "updAliquotasSIMPLES"}},
    .Provedores = {{.Nome = "dspAliquotasSIMPLES", .DataSet = "qAliquotasSIMPLES"}},
};
