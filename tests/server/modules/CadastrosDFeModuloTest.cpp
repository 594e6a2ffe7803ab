// The registration modules of the GNRE guides, of the distributed DF-e and
// of the correction letters: the rows each selection answers on a real
// database.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

// The rows of the provider's query (the only one of its module), with its
// parameters by name, each value as text (null as "null"), one row a line,
// in the order of the columns Ordem when given.
std::string LinhasDaQueryDFe(TBancoTeste& B, const std::string& Sql, const std::string& Colunas,
                             const std::vector<std::pair<const char*, TValor>>& Parametros,
                             const std::string& Ordem = "") {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  // The module's SQL becomes an inner table, so a test can choose columns by name and order them
  // without touching that text. Without Ordem no outer ordering is added, and the rows come as the
  // inner query delivers them.
  Q.SetSQLText("select " + Colunas + " from (" + Sql + ")" + (Ordem.empty() ? "" : " order by " + Ordem));
  // The parameters sit inside the wrapped SQL and are found by name without regard to case; a pair
  // whose name the query lacks is passed over.
  for (const auto& [Nome, Valor] : Parametros)
    for (size_t I = 0; I < Q.Params().Count(); ++I)
      if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(Valor);
  std::string Texto;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::string Linha;
    // Nulls are written out as a word so that a missing value keeps its place in the row. A blank
    // goes before a value once the row has some text.
    for (const TValor& V : Q.Valores()) Linha += (Linha.empty() ? "" : " ") + (V.EhNulo() ? "null" : ValorParaTexto(V));
    // Each row ends with a line break, the last one too, so expected texts end with one and an
    // answer without rows is an empty text.
    Texto += Linha + "\n";
  }
  return Texto;
}

// The same of the first query of the module.
std::string LinhasDoCadastroDFe(TBancoTeste& B, const char* Classe, const std::string& Colunas,
                                const std::vector<std::pair<const char*, TValor>>& Parametros,
                                const std::string& Ordem = "") {
  // The class must exist in the catalogue, as the result of Procura is used directly. Position 0
  // is taken by order in the module, so a query put before it would change what these tests read.
  return LinhasDaQueryDFe(B, CatalogoModulos().Procura(Classe)->Queries.at(0).Sql, Colunas, Parametros, Ordem);
}

}  // namespace

TEST(CadastrosDFeModulo, GuiasGNREDaEmpresa) {
  TBancoTeste B(CopiaBancoModelo());
  // The receipt numbers run against the keys: guide 1 has 30 and guide 2 has 20. Ordering by
  // NumeroRecibo therefore gives 2 before 1, which key order would not. Guide 3 belongs to company
  // 2 and has the lowest receipt, 10.
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, NOMECLIENTE, CNPJ) values (7, 1, 100, 'CLIENTE',"
           " '11.111.111/0001-11')",
           "insert into GNRE (PK, FK_EMPRESAS, FK_NOTAFISCALSAIDA, FK_CODIGORECEITAGNRE, NUMERORECIBO, STATUS)"
           " values (1, 1, 7, 100099, '30', 'T')",
           "insert into GNRE (PK, FK_EMPRESAS, FK_NOTAFISCALSAIDA, FK_CODIGORECEITAGNRE, NUMERORECIBO, STATUS)"
           " values (2, 1, 7, 100129, '20', 'C')",
           "insert into GNRE (PK, FK_EMPRESAS, FK_CODIGORECEITAGNRE, NUMERORECIBO) values (3, 2, 100102, '10')"});
  const std::string Colunas = "Pk, CodigoReceita, DescricaoReceitaGNRE, CodigoNota, NomeCliente";
  // The revenue descriptions are not inserted here: they come from the rows the model database
  // already holds for codes 100099 and 100129. The number 100 and the customer come from invoice
  // 7, which both guides name.
  EXPECT_EQ(LinhasDoCadastroDFe(B, "TRDMCadGNRE", Colunas, {{"Pk", I(0)}, {"FK_EMPRESAS", I(1)}}, "NumeroRecibo"),
            "2 100129 ICMS Fundo Estadual de Combate à Pobreza por Operação 100 CLIENTE\n"
            "1 100099 ICMS Substituição Tributária por Operação 100 CLIENTE\n");
  // Key 0 above asked for all guides of the company; key 1 narrows the answer to one. The next
  // check asks for guide 3 as company 1 and must get nothing, because the company still counts
  // when a key is given.
  EXPECT_EQ(LinhasDoCadastroDFe(B, "TRDMCadGNRE", "Pk", {{"Pk", I(1)}, {"FK_EMPRESAS", I(1)}}), "1\n");
  EXPECT_EQ(LinhasDoCadastroDFe(B, "TRDMCadGNRE", "Pk", {{"Pk", I(3)}, {"FK_EMPRESAS", I(1)}}), "");
}

TEST(CadastrosDFeModulo, DocumentosDistribuidosComOUltimoEvento) {
  TBancoTeste B(CopiaBancoModelo());
  // Document 1 has two events, the first of type 2 and the second of type 1. The last event is
  // thus the one with the higher key, not the higher type, and the document must appear once and
  // not once per event. Document 2 has no event and must still be answered.
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into DISTRIBUICAODFE (PK, FK_EMPRESAS, NSU, EMISSAO) values (1, 1, 5, date '2024-03-10')",
           "insert into DISTRIBUICAODFE (PK, FK_EMPRESAS, NSU, EMISSAO) values (2, 1, 3, date '2024-05-10')",
           "insert into DISTRIBUICAODFE (PK, FK_EMPRESAS, NSU, EMISSAO) values (3, 2, 1, date '2024-03-10')",
           "insert into EVENTODISTRIBUICAODFE (PK, FK_DISTRIBUICAODFE, FK_TIPOEVENTODISTRIBUICAODFE) values (1, 1, 2)",
           "insert into EVENTODISTRIBUICAODFE (PK, FK_DISTRIBUICAODFE, FK_TIPOEVENTODISTRIBUICAODFE) values (2, 1, 1)"});
  const std::string Colunas = "Pk, NSU, PkTipoEvento, DescricaoTipoEvento";
  // An empty date leaves that side open. Both limits are inclusive: 10/03/2024 given as start and
  // end still finds document 1, issued that day. No ordering is passed, so document 2, with NSU 3,
  // before document 1, with NSU 5, is the query's own order.
  const struct {
    TValor Inicio, Fim;
    const char* Linhas;
  } Casos[] = {
      {Vazia(), Vazia(), "2 3 null null\n1 5 1 Ciência da Emissão\n"},
      {Data(2024, 4, 1), Vazia(), "2 3 null null\n"},
      {Vazia(), Data(2024, 3, 31), "1 5 1 Ciência da Emissão\n"},
      {Data(2024, 3, 10), Data(2024, 3, 10), "1 5 1 Ciência da Emissão\n"},
  };
  for (const auto& C : Casos)
    EXPECT_EQ(LinhasDoCadastroDFe(B, "TRDMCadDistribuicaoDFe", Colunas,
                                  {{"iFK_Empresas", I(1)}, {"dEmissaoInicial", C.Inicio}, {"dEmissaoFinal", C.Fim}}),
              C.Linhas);
}

TEST(CadastrosDFeModulo, CartasDeCorrecaoDaEmpresaEOQueAImpressaoLe) {
  TBancoTeste B(CopiaBancoModelo());
  // The addresses are laid out to tell apart the ways of choosing one: 9002 has the lowest key but
  // type 3, 9003 has type 2, and 9004 has type 1 with the highest key and no state. The expected
  // COMERCIAL is 9003, so among types 1 and 2 the lower key wins, not the lower type.
  Executa(B.Banco,
          {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
           "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA) values (9001, 1, 7)",
           "insert into ENTIDADES (PK, NOME, CNPJ, RG) values (9001, 'CLIENTE', '11.111.111/0001-11', '123')",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, FK_ESTADOS)"
           " values (9002, 9001, 3, 'COBRANCA', 35)",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, FK_ESTADOS)"
           " values (9003, 9001, 2, 'COMERCIAL', 35)",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (9004, 9001, 1, 'OUTRO')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, NOMECLIENTE) values (7, 1, 9001, 100,"
           " 'CLIENTE')",
           "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (8, 2, 5)",
           "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, FK_SERIENOTA, NUMEROSEQUENCIACCE) values (1, 7, 9001, 1)",
           "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, FK_SERIENOTA, NUMEROSEQUENCIACCE) values (2, 7, 9001, 2)",
           "insert into CARTACORRECAO (PK, FK_NOTAFISCALSAIDA, NUMEROSEQUENCIACCE) values (3, 8, 1)",
           "insert into IRREGULARIDADESCARTACORRECAO (PK, FK_CARTACORRECAO, CODIGO, RETIFICACAO) values (1, 1, 3, 'A')",
           "insert into IRREGULARIDADESCARTACORRECAO (PK, FK_CARTACORRECAO, CODIGO, DESCRICAO, RETIFICACAO)"
           " values (2, 2, 20, 'LIVRE', 'B')",
           "insert into IRREGULARIDADESCARTACORRECAO (PK, FK_CARTACORRECAO, CODIGO, RETIFICACAO) values (3, 2, 1, 'C')"});
  const auto Sql = [](const char* Query) { return QueryDoModulo("TRDMCadCartaCorrecao", Query).Sql; };
  // The letters are inserted without a company: it is reached through their invoice, so letter 3
  // on invoice 8 belongs to company 2. That letter has no series and its invoice no customer name,
  // and it must be answered with nulls in both places.
  const struct {
    int Chave, Empresa;
    const char* Linhas;
  } Cartas[] = {{0, 1, "1 1 7 100 CLIENTE\n2 2 7 100 CLIENTE\n"}, {2, 1, "2 2 7 100 CLIENTE\n"}, {3, 1, ""},
                {0, 2, "3 1 null 5 null\n"}};
  for (const auto& C : Cartas)
    EXPECT_EQ(LinhasDaQueryDFe(B, Sql("QCartaCorrecao"), "Pk, NumeroSequenciaCCe, CodSerieNota, CodigoNota, NomeCliente",
                               {{"Pk", I(C.Chave)}, {"FK_EMPRESAS", I(C.Empresa)}}, "Pk"),
              C.Linhas);
  // Letter 2 received code 20 before code 1, and the answer has 1 first, in the query's own order.
  // Code 3 belongs to letter 1 and stays out.
  EXPECT_EQ(LinhasDaQueryDFe(B, Sql("QIrregularidades"), "Codigo, Retificacao", {{"Pk", I(2)}}), "1 C\n20 B\n");
  // The last letter of the invoice; an invoice without letters gives none.
  EXPECT_EQ(LinhasDaQueryDFe(B, Sql("QCopiaIrregularidades"), "NumeroSequenciaCCe, Codigo, Descricao, Retificacao",
                             {{"iPkNFSaida", I(7)}}),
            "2 1 null C\n2 20 LIVRE B\n");
  EXPECT_EQ(LinhasDaQueryDFe(B, Sql("QCopiaIrregularidades"), "Codigo", {{"iPkNFSaida", I(9)}}), "");
  // The first address of type 1 or 2.
  EXPECT_EQ(LinhasDaQueryDFe(B, Sql("QDadosEmitente"), "Nome, CNPJ, RG, Endereco, Estado", {{"Fk_Entidade", I(9001)}}),
            "CLIENTE 11.111.111/0001-11 123 COMERCIAL SP\n");
  // The company is read by its key alone, here the one inserted by this test.
  EXPECT_EQ(LinhasDaQueryDFe(B, Sql("QDadosEmpresa"), "Nome", {{"Fk_Empresa", I(2)}}), "SEGUNDA\n");
}
