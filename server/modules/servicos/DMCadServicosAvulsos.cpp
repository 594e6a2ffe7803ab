/*
 * Ties one editable dataset together: QServicosAvulsos reads the rows, dspServicosAvulsos hands
 * them out, and updServicosAvulsos names SERVICOSAVULSOS as the table to write.
 */
#include <string>

#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The standalone services of the company, by select kind, with the
// customer's name, the variant's code and the pre-invoice whose item took
// the service over.
namespace {

// Outer joins keep a service that has no customer, variant or pre-invoice yet; the joined columns
// are then null. The text stops after the last join, so the helper's condition must continue the
// statement from there.
const std::string SqlServicosAvulsos =
    "select S.Pk, S.FK_ItensPreNota, S.FK_GradeProduto, S.FK_Empresas, S.FK_Entidades, S.Codigo, S.DataLancamento,\n"
    "  S.DataReferencia, S.Descricao, S.Quantidade, S.ValorUnitario, S.ValorTotal,\n"
    "  E.Nome as NomeCliente, G.CodigoProduto, cast(P.Codigo as integer) as CodigoPreNota,\n"
    "  cast(P.Pk as integer) as PkPreNota\n"
    "from ServicosAvulsos S\n"
    "  left outer join Entidades E on E.Pk = S.FK_Entidades\n"
    "  left outer join GradeProduto G on G.Pk = S.FK_GradeProduto\n"
    "  left outer join ItensPreNota I on I.Pk = S.FK_ItensPreNota\n"
    "  left outer join PreNota P on P.Pk = I.FK_PreNota\n" +
    CondicaoTipoSelectEmpresa("ServicosAvulsos", "S", "Codigo");

}  // namespace

// Stays below SqlServicosAvulsos: objects at this scope are initialised in file order, and this
// one reads that string.
extern const DefinicaoModulo DMCadServicosAvulsos{
    .Classe = "TRDMCadServicosAvulsos",
    .Transacoes = {{"TrServicosAvulsos"}},
    .Atualizacoes = {{.Nome = "updServicosAvulsos", .Tabela = "SERVICOSAVULSOS"}},
    .Queries = {{.Nome = "QServicosAvulsos",
                 .Sql = SqlServicosAvulsos,
                 .Transacao = "TrServicosAvulsos",
                 .Atualizacao = "updServicosAvulsos"}},
    .Provedores = {{.Nome = "dspServicosAvulsos", .DataSet = "QServicosAvulsos"}},
};
