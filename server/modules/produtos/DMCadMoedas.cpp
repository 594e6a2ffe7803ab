#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// Currencies and indexes by select kind over all companies, and their
// values of a year (a monthly one) or of a month of a year (a daily one).
extern const DefinicaoModulo DMCadMoedas{
    .Classe = "TRDMCadMoedas",
    .Transacoes = {{"TrMoedas"}},
    .Atualizacoes = {{.Nome = "updMoedas", .Tabela = "MOEDAS"},
                     {.Nome = "updValoresMoedas", .Tabela = "VALORESMOEDA"}},
    .Queries = {{.Nome = "QMoedas",
                 .Sql = "select M.Pk, M.Codigo, M.Descricao, M.Abreviacao, M.ValorMensal, M.IndiceMoeda\n"
                        "from Moedas M\n" +
                        CondicaoTipoSelect("Moedas", "M", "Codigo", false),
                 .Transacao = "TrMoedas",
                 .Atualizacao = "updMoedas"},
                {.Nome = "QValoresMoedas",
                 .Sql = "select V.Pk, V.FK_Moedas, V.Data, V.Valor\n"
                        "from ValoresMoeda V\n"
                        "  join Moedas M on M.Pk = V.FK_Moedas\n"
                        "where V.FK_Moedas = :iFK_Moedas\n"
                        "  and extract(year from V.Data) = :iAno\n"
                        "  and (M.ValorMensal = 'S' or extract(month from V.Data) = :iMes)",
                 .Transacao = "TrMoedas",
                 .Atualizacao = "updValoresMoedas"}},
    .Provedores = {{.Nome = "dspMoedas", .DataSet = "QMoedas"},
                   {.Nome = "dspValoresMoedas", .DataSet = "QValoresMoedas"}},
};
