// The batch postings of DMCadLctoEstoque (fields level by level, the select
// kinds within the company), its units of the company scope and the variant
// of a code by its kind.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// The PK of each row, as "1 2", in the order the SQL gives, or "" without rows. It takes SQL text
// and not a query's name, so that a caller can add an order by first.
std::string ChavesDaQuery(TKvDataBase& Banco, const std::string& Sql,
                          const std::vector<std::pair<std::string, TValor>>& Valores) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(Sql);
  // Values are matched to the SQL's parameters by name, in any case; a name the SQL does not have
  // is passed over without an error.
  for (size_t I = 0; I < Q.Params().Count(); ++I)
    for (const auto& [Nome, Valor] : Valores)
      if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(Valor);
  std::string Lista;
  for (Q.Open(); !Q.Eof(); Q.Next())
    Lista += (Lista.empty() ? "" : " ") + std::to_string(Q.FieldByName("PK").ComoInteiro());
  Q.Close();
  return Lista;
}

}  // namespace

TEST(LoteLctoEstoqueModulo, CamposDoPacoteNivelANivel) {
  TBancoTeste B(BancoModelo());
  // The batch has no master, the postings hang on it, and both movement queries hang on the
  // postings. The same name can change sides between levels: Observacao is written in the first
  // two but read only in QMovtoLoteProdutoLote.
  const struct {
    const char *Query, *Mestre, *Tabela, *Escritas, *SoLeitura;
  } Niveis[] = {
      {"QLoteLctoEstoque", "", "LOTELANCAMENTOSESTOQUE",
       "Pk FK_Empresas FK_TabelaPrecoVenda FK_UnidadeMedida FK_OpFisicaEstoque Codigo DataLancamento "
       "PercAcrescimoPreco PercDescontoPreco Observacao Documento UsaPrecoCustoEntrada",
       ""},
      {"QLctosEstoqueLote", "QLoteLctoEstoque", "LANCAMENTOESTOQUE",
       "Pk DataLancamento Documento FK_Empresas FK_GradeProdutos FK_LoteLancamentoEstoque FK_OpFisicaEstoque "
       "FK_UnidadeMedida Lancamento Observacao Quantidade ValorUnitario ValorDesconto ValorDespTransp ValorIcms "
       "ValorIcmsST ValorIpi ValorTotal",
       "CodigoProduto DescricaoProduto ControlaLoteProduto ControlaNumeroSerie"},
      {"QMovtoLoteProdutoLote", "QLctosEstoqueLote", "MOVTOLOTEPRODUTO",
       "Pk FK_LoteProduto FK_LancamentoEstoque FK_Estoque Quantidade EntradaSaida OrdemLancamento",
       "Numero Validade Observacao"},
      {"QMovtoNumeroSerieLote", "QLctosEstoqueLote", "MOVTONUMEROSERIEPRODUTO",
       "Pk FK_Empresas FK_GradeProduto FK_ItensNotaFiscalSaida FK_ItensNotaEntrada FK_LancamentoEstoque "
       "FK_InsumosConsumidos FK_ItensPedidoManutencao FK_ApontamentoProducao FK_NumeroSerieProduto",
       "NumeroSerie Identificador"},
  };
  for (const auto& N : Niveis) {
    SCOPED_TRACE(N.Query);
    const DefinicaoQuery& D = QueryDoModulo("TRDMCadLctoEstoque", N.Query);
    EXPECT_EQ(D.Mestre, N.Mestre);
    const TCamposDoNivel Campos = CamposDoNivel(B.Banco, D.Sql, N.Tabela);
    // Whole lists are compared, so a field too many fails like a missing one, and a field that
    // changes sides fails both checks.
    EXPECT_EQ(Campos.Escritos, NomesOrdenados(N.Escritas));
    EXPECT_EQ(Campos.SoLeitura, NomesOrdenados(N.SoLeitura));
  }
}

// Company 1 has batches coded 5 and 8, company 2 one coded 20.
TEST(LoteLctoEstoqueModulo, TiposDeSelectNaEmpresa) {
  TBancoTeste B(CopiaBancoModelo());
  // Key order and code order are opposed in company 1 (key 1 has code 8, key 2 has code 5), so a
  // select that went by key instead of code would show.
  Executa(B.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                    "insert into LOTELANCAMENTOSESTOQUE (PK, FK_EMPRESAS, CODIGO) values (1, 1, 8)",
                    "insert into LOTELANCAMENTOSESTOQUE (PK, FK_EMPRESAS, CODIGO) values (2, 1, 5)",
                    "insert into LOTELANCAMENTOSESTOQUE (PK, FK_EMPRESAS, CODIGO) values (3, 2, 20)"});
  // Kind 1 gives the lowest code of the company (key 2, code 5), kind 2 the highest (key 1, code
  // 8), kind 3 the batch by key and kind 4 all of them. Batch 3 is company 2's, so kind 3 does not
  // find it from company 1.
  const struct {
    int Tipo, Pk, Empresa;
    const char* Chaves;
  } Casos[] = {{1, 0, 1, "2"}, {2, 0, 1, "1"}, {3, 2, 1, "2"}, {3, 3, 1, ""}, {2, 0, 2, "3"}, {4, 0, 1, "1 2"}};
  // Kind 4 answers two rows, so their order is fixed here for the comparison. This needs a module
  // SQL that ends without an order by of its own and calls the batch table L.
  const std::string Sql = QueryDoModulo("TRDMCadLctoEstoque", "QLoteLctoEstoque").Sql + "\norder by L.Pk";
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + std::to_string(C.Pk) + " " + std::to_string(C.Empresa));
    EXPECT_EQ(ChavesDaQuery(B.Banco, Sql,
                            {{"TipoSelect", TValor::Inteiro32(C.Tipo)},
                             {"Pk", TValor::Inteiro32(C.Pk)},
                             {"FK_Empresas", TValor::Inteiro32(C.Empresa)}}),
              C.Chaves);
  }
}

// Units and variants of the company or of its group; not another company's.
// A variant is found by its product code ("C"), barcode ("B") or reference
// ("R"); any other kind finds none.
TEST(LoteLctoEstoqueModulo, UnidadesEProdutosDaEmpresaOuDoGrupo) {
  TBancoTeste B(CopiaBancoModelo());
  // Company 1, group 7 and company 2 own one unit and one product each, and a variant takes its
  // owner from its product. Variants 811 and 813 share 'REF-A', so in a search by reference only
  // the scope tells them apart.
  Executa(B.Banco,
          {"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (7, 7, 'GRUPO')",
           "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE) values (901, 1, 'UN')",
           "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE) values (902, 7, 'KG')",
           "insert into UNIDADEMEDIDA (PK, FK_EMPRESAS, CODIGOUNIDADE) values (903, 2, 'CX')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (801, 1, 'P1', 'UM')",
           "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (802, 7, 'P2', 'DOIS')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (803, 2, 'P3', 'TRES')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, CODIGOBARRA, REFERENCIA, DESCRICAO)"
           " values (811, 801, 'P1', 7891234567895, 'REF-A', 'UM')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, CODIGOBARRA, REFERENCIA, DESCRICAO)"
           " values (812, 802, 'P2', 7890000000001, 'REF-B', 'DOIS')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, CODIGOBARRA, REFERENCIA, DESCRICAO)"
           " values (813, 803, 'P3', 7890000000002, 'REF-A', 'TRES')"});
  const std::string Unidades = QueryDoModulo("TRDMCadLctoEstoque", "QUnidadeMedida").Sql + "\norder by U.Pk";
  EXPECT_EQ(ChavesDaQuery(B.Banco, Unidades,
                          {{"FK_Empresas", TValor::Inteiro32(1)}, {"FK_GrupoEmpresas", TValor::Inteiro32(7)}}),
            "901 902");
  // With group 0 the group's unit 902 drops out, and company 1's 901 is not seen from company 2.
  EXPECT_EQ(ChavesDaQuery(B.Banco, Unidades,
                          {{"FK_Empresas", TValor::Inteiro32(2)}, {"FK_GrupoEmpresas", TValor::Inteiro32(0)}}),
            "903");
  // P3 exists but belongs to company 2. The kind is case sensitive: "c" finds nothing where "C"
  // finds 811. A barcode search for "P1" must give no rows and no error, though the barcodes are
  // inserted as numbers and cCodigo is bound as text.
  const struct {
    const char *Tipo, *Codigo, *Chaves;
  } Casos[] = {{"C", "P1", "811"}, {"C", "P2", "812"},    {"C", "P3", ""},       {"B", "7891234567895", "811"},
               {"B", "P1", ""},    {"R", "REF-A", "811"}, {"R", "REF-B", "812"}, {"c", "P1", ""},
               {"X", "P1", ""}};
  // No order by is added, as each case expects one variant at most.
  const std::string Produtos = QueryDoModulo("TRDMCadLctoEstoque", "QProdutos").Sql;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Tipo) + " " + C.Codigo);
    EXPECT_EQ(ChavesDaQuery(B.Banco, Produtos,
                            {{"cTipoCodigo", TValor::Texto(C.Tipo)},
                             {"cCodigo", TValor::Texto(C.Codigo)},
                             {"FK_Empresas", TValor::Inteiro32(1)},
                             {"FK_GrupoEmpresas", TValor::Inteiro32(7)}}),
              C.Chaves);
  }
}
