#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Banks by select kind on their code over every bank: one list serves every
// company.
extern const DefinicaoModulo DMCadBancos{
    .Classe = "TRDMCadBancos",
    .Transacoes = {{"trBancos"}},
    .Atualizacoes = {{.Nome = "updBancos", .Tabela = "BANCOS"}},
    .Queries = {{.Nome = "QBancos",
                 .Sql = "select B.Pk, B.CodigoBanco, B.Descricao, B.HomePage, B.FK_ConfiguracaoCheque, B.NomeReduzido,\n"
                        "  B.Ativo\n"
                        "from Bancos B\n" +
                        CondicaoTipoSelect("Bancos", "B", "CodigoBanco", false),
                 .Transacao = "trBancos",
                 .Atualizacao = "updBancos"}},
    .Provedores = {{.Nome = "dspCadBancos", .DataSet = "QBancos"}},
};
