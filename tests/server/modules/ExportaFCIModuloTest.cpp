// The FCI module DMExportaFCI read on a real database: the company's data,
// the grid items of the products still to send (content above 0, no code
// yet, the company's rows only) and the answer's products with their FCI
// rows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/db/Query.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

using TParametrosFCI = std::vector<std::pair<std::string, TValor>>;

std::string TextoFCI(const TValor& V) {
  if (V.EhNulo()) return "null";
  if (V.Tipo() == TTipoValor::Decimal) return V.ComoDecimal().ParaTexto();
  return ValorParaTexto(V);
}

// Every column of the module query's rows joined by "|".
std::vector<std::string> LeFCI(TKvDataBase& Banco, const std::string& Query, const TParametrosFCI& Parametros) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(QueryDoModulo("TRDMExportaFCI", Query).Sql);
  for (size_t K = 0; K < Q.Params().Count(); ++K)
    for (const auto& [Nome, Valor] : Parametros)
      if (Utf8::IguaisSemCaixa(Q.Params()[K].Name(), Nome)) Q.Params()[K].SetValue(Valor);
  std::vector<std::string> R;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::string Linha;
    for (size_t K = 0; K < Q.Fields().size(); ++K)
      Linha += (K == 0 ? "" : "|") + TextoFCI(Q.FieldByName(Q.Fields()[K].Nome));
    R.push_back(Linha);
  }
  return R;
}

// Company 1 (group 1) with its address; company 2 in group 5. Products of
// company 1: 1 (two grid items, NCM 7318.15.00, unit UN of the FCI unit
// "UN", barcode type 2) with a row of content 40,50 and no code; 2 whose
// latest row has a code; 3 of content 0; 4 whose latest row is dated after
// today; 6 shared by group 1, with a row of company 2 only. Product 5 of
// company 2 with a row of its own.
const std::vector<std::string> ProdutosDoFCI{
    "update EMPRESAS set CNPJ = '11.444.777/0001-61', NOME = 'METALURGICA', INSCRESTAD = '110.042.490.114',"
    " ENDERECO = 'RUA A', NUMERO = '10', COMPLEMENTO = 'SALA 2', CEP = '01001-000', MUNICIPIO = 'SAO PAULO',"
    " FK_ESTADOS = (select PK from ESTADOS where SIGLAESTADOS = 'SP') where PK = 1",
    "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (5, 5, 'OUTRO')",
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 5)",
    "insert into UNIDADEMEDIDAFCI (PK, ABREVIATURA) values (900, 'UN')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, FK_UNIDADEMEDIDAFCI) values (900, 'UN', 900)",
    "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO) values (900, '7318.15.00')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_CLASSIFICACAOFISCALIPI, FK_UNIDADEESTOQUE,"
    " FK_TIPOCODIGOBARRAS) values (1, 1, 'P001', 'PARAFUSO ACO', 900, 900, 2)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, 'P002', 'PORCA')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (3, 1, 'P003', 'ARRUELA')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (4, 1, 'P004', 'PINO')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (5, 2, 'P005', 'REBITE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (6, 1, 'P006', 'CHAVETA')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, CODIGOBARRA) values (11, 1, 'P001', 7891234567895)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (12, 1, 'P001-2')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (2, 2, 'P002')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (3, 3, 'P003')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (4, 4, 'P004')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (5, 5, 'P005')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (6, 6, 'P006')",
    "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, PRECOMEDIOVENDASINTERESTADUAL,"
    " VALORPARCELAIMPORTADA, CONTEUDOIMPORTACAO) values (1, 1, 1, current_date - 3, 1234.5, 500, 40.5)",
    "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CONTEUDOIMPORTACAO) values (2, 1, 2, current_date - 9, 30)",
    "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CONTEUDOIMPORTACAO, CODIGOFCI)"
    " values (3, 1, 2, current_date - 2, 30, 'B01F70AF-10BF-4B1F-848C-65FF57F616FE')",
    "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CONTEUDOIMPORTACAO) values (4, 1, 3, current_date, 0)",
    "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CONTEUDOIMPORTACAO) values (5, 1, 4, current_date + 1, 50)",
    "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CONTEUDOIMPORTACAO) values (6, 2, 5, current_date, 50)",
    "insert into PRODUTOSFCI (PK, FK_EMPRESAS, FK_PRODUTOS, DATA, CONTEUDOIMPORTACAO) values (7, 2, 6, current_date, 50)",
};

}  // namespace

TEST(ExportaFCIModulo, EmpresaEnvio) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, ProdutosDoFCI);
  EXPECT_EQ(LeFCI(B.Banco, "QEmpresasEnvio", {{"iFK_Empresas", I(1)}}),
            (std::vector<std::string>{"11.444.777/0001-61|METALURGICA|110.042.490.114|RUA A|10|SALA 2|01001-000|"
                                      "SAO PAULO|SP"}));
}

// Only product 1 is still to send, once per grid item; a product whose
// latest row has a code, a content of 0, a row dated after today or
// another company's row are left out.
TEST(ExportaFCIModulo, ProdutosEnvioSemCodigoComConteudo) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, ProdutosDoFCI);
  EXPECT_EQ(LeFCI(B.Banco, "QProdutosEnvio", {{"FK_Empresas", I(1)}}),
            (std::vector<std::string>{
                "PARAFUSO ACO|P001|7891234567895|7318.15.00|2|UN|1234.500000|500.000000|40.500000",
                "PARAFUSO ACO|P001-2|null|7318.15.00|2|UN|1234.500000|500.000000|40.500000"}));
  EXPECT_EQ(LeFCI(B.Banco, "QProdutosEnvio", {{"FK_Empresas", I(2)}}),
            (std::vector<std::string>{"REBITE|P005|null|null|null|null|0.000000|0.000000|50.000000"}));
}

// The answer's products of the company's scope with their FCI rows.
TEST(ExportaFCIModulo, ProdutosRetornoComSuasLinhas) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, ProdutosDoFCI);
  EXPECT_EQ(LeFCI(B.Banco, "QProdutosRetorno", {{"FK_EMPRESAS", I(1)}, {"FK_GRUPOEMPRESAS", I(1)}}),
            (std::vector<std::string>{"1|P001|null|null", "2|P002|null|null", "3|P003|null|null", "4|P004|null|null",
                                      "6|P006|null|null"}));
  EXPECT_EQ(LeFCI(B.Banco, "QProdutosFCI", {{"Pk", I(2)}}).size(), 2u);
}
