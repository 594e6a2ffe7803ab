#include "server/modules/Modulos.h"

// The billing date of a company's store settings row, with the database's
// current date.
extern const DefinicaoModulo DMDataFaturamento{
    .Classe = "TRDMDataFaturamento",
    .UsuarioBanco = TUsuarioBanco::Configuracoes,
    .Transacoes = {{"trDataFaturamento"}},
    .Atualizacoes = {{.Nome = "updDataFaturamento", .Tabela = "CONFIGURACAOLOJA"}},
    .Queries = {{.Nome = "QDataFaturamento",
                 .Sql = "select CL.Pk, CL.FK_EMPRESAS, CL.DATAFATURAMENTO, current_date as DATABANCO\n"
                        "from CONFIGURACAOLOJA CL\n"
                        "where CL.FK_EMPRESAS = :FK_EMPRESAS",
                 .Transacao = "trDataFaturamento",
                 .Atualizacao = "updDataFaturamento"}},
    .Provedores = {{.Nome = "dspDataFaturamento", .DataSet = "QDataFaturamento"}},
};
