/*
 * Defines a data module that reads three sets by the key of one phase: the phase row, its input
 * lines with two levels nested below them, and a read-only component list. The writable queries
 * share TrInicioProducao, so a change of status and the postings that go with it belong to one
 * transaction. The component list names neither transaction nor update, since it is only read.
 */
#include <string>

#include "server/modules/Modulos.h"
#include "server/modules/producao/SqlProducao.h"

// The issue of a phase's inputs at the start of its production: the phase
// (its status), its input lines that are not adjustments with their lots
// (the first posting's) and serial numbers, and the components to issue:
// those of the phase and, for the order's phase 1, those without a phase.
// An input line carries the client's key; lot and serial rows take their
// tables' triggers'. An input line belongs to its phase's order's company.
namespace {

// Builds a level nested under another query: Mestre names the query above, and FieldLink the
// column of this level that holds the master row's key. Both calls below hang from
// QInsumosConsumidos, so lots and serial numbers follow their input line.
DefinicaoQuery NivelInicioProducao(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                                   const char* FieldLink) {
  // The transaction is fixed to the one QInsumosConsumidos uses; in another one, a lot could be
  // committed while its input line was rolled back.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "TrInicioProducao",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// The test Ajuste = 'N' also drops a line whose Ajuste is null, since the comparison is then
// unknown. The outer joins keep a line whose variant, product or unit is not found, with nulls in
// those columns. CodigoUnidade is the product's stock unit.
const std::string SqlInsumosDaBaixa =
    "select I.Pk, I.FK_GradeProduto, I.FK_FasesOrdemProducao, I.Quantidade, I.Ajuste, I.EntradaSaida, I.Data,\n"
    "  I.PrecoCusto, G.CodigoProduto, G.DescricaoAlternativa, P.ControlaLoteProduto, P.ControlaNumeroSerie,\n"
    "  P.ControlaEstoque, U.CodigoUnidade\n"
    "from InsumosConsumidos I\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
    "  left outer join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
    "where I.FK_FasesOrdemProducao = :iFk_FasesOrdemProducao and I.Ajuste = 'N'";

// Starts from the phase to learn its order and Codigo, then picks the components. With phase 10
// (Codigo 1) and phase 11 (Codigo 2), component A on 10, B on none and C on 11, key 10 gives A and
// B, and key 11 gives C alone. Quantidade is the component's full quantity, with nothing
// subtracted for inputs already issued, and CodigoUnidade is the component's own unit, not the
// stock unit.
const std::string SqlComponentesDaFase =
    "select C.FK_GradeProduto, C.Quantidade, G.CodigoProduto, G.DescricaoAlternativa, P.ControlaEstoque,\n"
    "  P.ControlaLoteProduto, P.ControlaNumeroSerie, U.CodigoUnidade\n"
    "from FasesOrdemProducao F\n"
    "  join ComposicaoOrdemProducao C on C.FK_OrdemProducao = F.FK_OrdemProducao\n"
    "    and (C.FK_FasesOrdemProducao = F.Pk or (F.Codigo = 1 and C.FK_FasesOrdemProducao is null))\n"
    "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n"
    "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
    "  left outer join UnidadeMedida U on U.Pk = C.FK_UnidadeMedida\n"
    "where F.Pk = :iFK_FasesOrdemProducao\n"
    "order by C.CodigoItem, C.Pk";

}  // namespace

// The parameter name given to ChaveDaFase has to be the placeholder of that provider's query, and
// the names differ slightly between providers, so rename both together.
extern const DefinicaoModulo DMCadInicioProducao{
    .Classe = "TRDMCadInicioProducao",
    .Transacoes = {{"TrInicioProducao"}},
    .Atualizacoes = {{.Nome = "updFaseOrdemProducao", .Tabela = "FASESORDEMPRODUCAO"},
                     {.Nome = "updInsumosConsumidos",
                      .Tabela = "INSUMOSCONSUMIDOS",
                      .Mestres = {{"FK_FASESORDEMPRODUCAO", "FASESORDEMPRODUCAO"}}},
                     {.Nome = "updMovtoLoteProduto", .Tabela = "MOVTOLOTEPRODUTO"},
                     {.Nome = "updMovtoNumeroSerie", .Tabela = "MOVTONUMEROSERIEPRODUTO"}},
    .Queries = {{.Nome = "QFaseOrdemProducao",
                 .Sql = SqlFaseOrdemProducao,
                 .Transacao = "TrInicioProducao",
                 .Atualizacao = "updFaseOrdemProducao"},
                {.Nome = "QInsumosConsumidos",
                 .Sql = SqlInsumosDaBaixa,
                 .Transacao = "TrInicioProducao",
                 .Atualizacao = "updInsumosConsumidos"},
                NivelInicioProducao("QMovtoLoteProduto", "updMovtoLoteProduto",
                                    SqlMovtoLoteDoDocumento("FK_InsumosConsumidos", " and M.OrdemLancamento = 1"),
                                    "QInsumosConsumidos", "FK_INSUMOSCONSUMIDOS"),
                NivelInicioProducao("QMovtoNumeroSerie", "updMovtoNumeroSerie",
                                    SqlMovtoNumeroSerieDoDocumento("FK_InsumosConsumidos", ColunasNumeroSerieDoInsumo),
                                    "QInsumosConsumidos", "FK_INSUMOSCONSUMIDOS"),
                {.Nome = "QComposicaoOrdemProducao", .Sql = SqlComponentesDaFase}},
    .Provedores = {{.Nome = "dspFaseOrdemProducao",
                    .DataSet = "QFaseOrdemProducao",
                    .ChavesMestre = {ChaveDaFase("iFK_FaseOrdemProducao")}},
                   {.Nome = "dspInsumosConsumidos",
                    .DataSet = "QInsumosConsumidos",
                    .ChavesMestre = {ChaveDaFase("iFk_FasesOrdemProducao")}},
                   {.Nome = "dspComposicaoOrdemProducao",
                    .DataSet = "QComposicaoOrdemProducao",
                    .SomenteLeitura = true,
                    .ChavesMestre = {ChaveDaFase("iFK_FasesOrdemProducao")}}},
};
