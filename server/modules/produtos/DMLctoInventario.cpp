#include <string>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"

// Inventory postings. The query never answers rows: it only inserts them,
// the key given by the database when the client sends none. A modify or
// delete finds the row by the old values of all its columns. The zeroing
// posts, at a date, the balance of every product its filters select out of a
// stock, answering the key of the last movement it made.
namespace {

constexpr const char* Colunas[] = {
    "PK",         "FK_GRADEPRODUTOS", "FK_OPFISICAESTOQUE", "FK_UNIDADEMEDIDA", "FK_EMPRESAS",   "FK_ENTIDADES",
    "LANCAMENTO", "DOCUMENTO",        "DATALANCAMENTO",     "QUANTIDADE",       "VALORUNITARIO", "VALORTOTAL",
    "OBSERVACAO", "INVENTARIO"};

// Each column through Formato, where @ stands for its name.
std::string Lista(const char* Separador, const char* Formato) {
  std::string R;
  for (const char* C : Colunas) {
    if (!R.empty()) R += Separador;
    std::string Item = Formato;
    for (size_t I; (I = Item.find('@')) != std::string::npos;) Item.replace(I, 1, C);
    R += Item;
  }
  return R;
}

const std::string Antigos = Lista("\n  and ", "@ is not distinct from :OLD_@");

}  // namespace

extern const DefinicaoModulo DMLctoInventario{
    .Classe = "TRDMLctoInventario",
    .Transacoes = {{"TrInventario"}},
    .Atualizacoes = {{.Nome = "updLctoInventario",
                      .Tabela = "LANCAMENTOESTOQUE",
                      .Insere = "insert into LANCAMENTOESTOQUE (" + Lista(", ", "@") + ")\nvalues (" +
                                Lista(", ", ":@") + ")",
                      .Altera = "update LANCAMENTOESTOQUE set " + Lista(", ", "@ = :@") + "\nwhere " + Antigos,
                      .Apaga = "delete from LANCAMENTOESTOQUE\nwhere " + Antigos}},
    .Queries = {{.Nome = "QLctoInventario",
                 .Sql =
                     "select Pk, Fk_GradeProdutos, Fk_OpFisicaEstoque, Fk_UnidadeMedida, Fk_Empresas, FK_Entidades,\n"
                     "  Lancamento, Documento, DataLancamento, Quantidade, ValorUnitario, ValorTotal, Observacao,\n"
                     "  Inventario\n"
                     "from LancamentoEstoque\n"
                     "where 1 = 0",
                 .Transacao = "TrInventario",
                 .Atualizacao = "updLctoInventario"},
                {.Nome = "QZeramentoEstoque",
                 .Sql =
                     "select iPk\n"
                     "from P_ZeraEstoque(:iFK_Empresas, :iFK_GrupoEmpresas, :iFk_Entidades, :iFK_Estoque,\n"
                     "  :iFk_OpFisicaEntrada, :iFk_OpFisicaSaida, :iFK_MARCAS, :iFK_TipoProduto, :iFk_GrupoProdutos,\n"
                     "  :dLancamento, :sCodigoFamilia, :sProdutosAtivos)",
                 .Transacao = "TrInventario"}},
    .Provedores = {{.Nome = "dspLctoInventario", .DataSet = "QLctoInventario"},
                   {.Nome = "dspZeramentoestoque",
                    .DataSet = "QZeramentoEstoque",
                    .Operacao = TipoDireito::Acesso,
                    .FormsDaOperacao = {"ZeramentoEstoque"}}},
};
