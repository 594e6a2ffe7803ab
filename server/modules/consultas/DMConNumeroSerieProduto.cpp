#include "server/modules/Modulos.h"
#include "server/modules/consultas/ProdutosLoteSerie.h"

namespace {

// The movements of one serial number of the company and variant through
// the stocks of one type, each row with its posting.
std::string MovtoNumeroSerieNoTipo(int TipoEstoque) {
  return std::string("select L.Pk, L.DataLancamento, L.Documento, NS.NumeroSerie,\n  ") + OrigensMovto + ",\n"
         "  O.Descricao, ME.TipoEntradaSaida, ME.OrdemParaSaldo, EN.NomeReduzido\n"
         "from MovtoNumeroSerieProduto M\n"
         "  left join NumeroSerieProduto NS on NS.Pk = M.FK_NumeroSerieProduto\n"
         "  left join LancamentoEstoque L on L.Pk = M.FK_LancamentoEstoque\n"
         "  left join OpFisicaEstoque O on O.Pk = L.FK_OpFisicaEstoque\n"
         "  left join Entidades EN on EN.Pk = L.FK_Entidades\n"
         "  left join MovimentoEstoque ME on ME.FK_LancamentoEstoque = L.Pk\n"
         "  left join Estoque ES on ES.Pk = ME.FK_Estoque\n"
         "where M.FK_Empresas = :iFK_Empresas and M.FK_GradeProduto = :iFK_GradeProduto\n"
         "  and M.FK_NumeroSerieProduto = :iFK_NumeroSerieProduto\n"
         "  and ES.FK_TipoEstoque = " + std::to_string(TipoEstoque) + "\n"
         "  and " + Periodo("L.DataLancamento", "dMovtoInicial", "dMovtoFinal") + "\n"
         "order by L.DataLancamento, ME.OrdemParaSaldo, L.Pk, ME.Pk";
}

// The typed serial number, unless empty.
std::string NumeroDigitado(const std::string& Condicao) {
  return "(coalesce(cast(:sNumeroSerie as varchar(50)), '') = '' or " + Condicao + ")";
}

}  // namespace

// Where a serial number went: the serial-controlled variants (by family
// and, when one is typed, those that have that serial number), their serial
// numbers, and one list of movements per stock type: own (1), other
// parties' held here (2), ours held by other parties (3).
extern const DefinicaoModulo DMConNumeroSerieProduto{
    .Classe = "TRDMConNumeroSerieProduto",
    .Queries =
        {{.Nome = "QProdutos",
          .Sql = ProdutosLoteSerie("ControlaNumeroSerie") + "\n"
                 "  and P.CodigoProduto starting with coalesce(cast(:sCodigoFamilia as varchar(60)), '')\n"
                 "  and " + NumeroDigitado("exists(select 1 from NumeroSerieProduto NS where NS.FK_GradeProduto = G.Pk\n"
                                           "    and NS.FK_Empresas = :iFK_Empresas and NS.NumeroSerie = :sNumeroSerie)") + "\n"
                 "order by G.CodigoProduto, G.Pk"},
         {.Nome = "QNumeroSerieProduto",
          .Sql = "select NS.Pk, NS.NumeroSerie\n"
                 "from NumeroSerieProduto NS\n"
                 "where NS.FK_Empresas = :iFK_Empresas and NS.FK_GradeProduto = :iFK_GradeProduto\n"
                 "  and " + SenaoZero("iFK_NumeroSerieProduto", "NS.Pk = :iFK_NumeroSerieProduto") + "\n"
                 "  and " + NumeroDigitado("NS.NumeroSerie = :sNumeroSerie") + "\n"
                 "order by NS.NumeroSerie, NS.Pk"},
         {.Nome = "QMovtoNumeroSerieEstoqueProprio", .Sql = MovtoNumeroSerieNoTipo(1)},
         {.Nome = "QMovtoNumeroSerieEstoqueDeTerceiros", .Sql = MovtoNumeroSerieNoTipo(2)},
         {.Nome = "QMovtoNumeroSerieEstoqueComTerceiros", .Sql = MovtoNumeroSerieNoTipo(3)}},
    .Provedores = {{.Nome = "dspProdutos", .DataSet = "QProdutos", .SomenteLeitura = true},
                   {.Nome = "dspNumeroSerieProduto", .DataSet = "QNumeroSerieProduto", .SomenteLeitura = true},
                   {.Nome = "dspMovtoNumeroSerieEstoqueProprio",
                    .DataSet = "QMovtoNumeroSerieEstoqueProprio",
                    .SomenteLeitura = true},
                   {.Nome = "dspMovtoNumeroSerieEstoqueDeTerceiros",
                    .DataSet = "QMovtoNumeroSerieEstoqueDeTerceiros",
                    .SomenteLeitura = true},
                   {.Nome = "dspMovtoNumeroSerieEstoqueComTerceiros",
                    .DataSet = "QMovtoNumeroSerieEstoqueComTerceiros",
                    .SomenteLeitura = true}},
};
