// The module of invoices recorded from NF-e files, DMGeraNFSaidaPeloXML: its
// providers, the narrowed invoice nest, the customer found by key, CNPJ, CPF
// or exact name (a blank text matching nothing), only type-2 addresses and
// telephones, the invoice of an access key within the company, and the
// company's XML folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

// Checks the catalogue entry of one server module twice over: its declared structure, then what
// its SQL returns from a database with a few rows put in. The tests reach a query definition by
// name through the module, and the helpers run that SQL text directly, with parameters set by
// hand, so neither the providers nor the master-detail links are exercised by the reads. Results
// come back as rows of text, which lets each expectation be written as plain strings. The tests
// that read rows fill their own copy of the model database first, as the expected keys rest on
// exactly those rows.
const DefinicaoModulo& ModuloPeloXML() { return *CatalogoModulos().Procura("TRDMGeraNFSaidaPeloXML"); }

// Returns a reference into the catalogue's own definition, not a copy. An unknown name throws, so
// a renamed query fails the test with its name in the message instead of reading past the end of
// the list.
const DefinicaoQuery& QueryPeloXML(const std::string& Nome) {
  const DefinicaoModulo& Modulo = ModuloPeloXML();
  const auto Q = std::find_if(Modulo.Queries.begin(), Modulo.Queries.end(),
                              [&](const DefinicaoQuery& D) { return D.Nome == Nome; });
  if (Q == Modulo.Queries.end()) throw std::logic_error("no query " + Nome);
  return *Q;
}

// The query's rows of Colunas with its parameters by name (each name as
// often as it stands), values as text, null as "null".
TLinhas ConsultaPeloXML(TBancoTeste& B, const std::string& Query, const std::string& Colunas,
                        const std::vector<std::pair<const char*, TValor>>& Parametros) {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  // The module's SQL becomes a derived table, so a test can pick a few columns without touching
  // the text under test. Ordering by the first chosen column makes the row order fixed, and it
  // happens in the database before the values turn into text, so an integer key 2 comes ahead of
  // 10.
  Q.SetSQLText("select " + Colunas + " from (" + QueryPeloXML(Query).Sql + ") order by 1");
  // There is no break after a match, since a name standing several times in the SQL has several
  // entries and each needs the value. Case is ignored, and a name that matches no entry is passed
  // over without an error.
  for (const auto& [Nome, Valor] : Parametros)
    for (size_t I = 0; I < Q.Params().Count(); ++I)
      if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(Valor);
  TLinhas Lidos;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::vector<std::string> L;
    // Writing null as a word keeps it apart from an empty text in the expected rows.
    for (const TValor& V : Q.Valores()) L.push_back(V.EhNulo() ? "null" : ValorParaTexto(V));
    Lidos.push_back(L);
  }
  return Lidos;
}

// Counts the columns of the whole query, unwrapped. Preparing is enough to know them, so no
// parameter needs a value and no row is read.
size_t ColunasDaQuery(TBancoTeste& B, const std::string& Query) {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetSQLText(QueryPeloXML(Query).Sql);
  Q.Prepare();
  return Q.Fields().size();
}

// Company 1 of group 1 and company 2; entities 10 (CNPJ, company 1), 11 (CPF,
// group 1), 12 ("SEM DOCUMENTO", company 1) and 13 (same CNPJ as 10, company
// 2); entity 10 with addresses of types 2 and 4 and telephones of types 2
// and 3. Invoices with key K1 in companies 1 and 2, one without a key.
const std::vector<std::string> DadosPeloXML = {
    "insert into EMPRESAS (PK, CODIGO, NOME, CNPJ) values (2, 2, 'SEGUNDA', '22.222.222/0001-22')",
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1, CNPJ = '11.222.333/0001-81' where PK = 1",
    "insert into CONFIGURACAOCOMPRAS (PK, FK_EMPRESAS, DIRETORIOARQUIVOSXMLENTRADA) values (1, 1, '/dados/xml')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, CLIENTE, FK_EMPRESAS) values"
    " (10, 10, 'CLIENTE', '11.111.111/0001-11', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CPF, CLIENTE, FK_GRUPOEMPRESAS) values"
    " (11, 11, 'PESSOA', '111.111.111-11', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (12, 12, 'SEM DOCUMENTO', 'S', 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CNPJ, CLIENTE, FK_EMPRESAS) values"
    " (13, 13, 'OUTRA EMPRESA', '11.111.111/0001-11', 'S', 2)",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (1, 10, 2, 'RUA A')",
    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (2, 10, 4, 'RUA B')",
    "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (1, 10, 2, '1111')",
    "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (2, 10, 3, '2222')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, CHAVENFE) values (1, 1, 101, 'K1')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, CHAVENFE) values (2, 2, 102, 'K1')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA) values (3, 1, 103)",
    "insert into ENDERECOSNFSAIDA (FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO) values (1, 2, 'FATURA')",
    "insert into ENDERECOSNFSAIDA (FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO) values (1, 4, 'ENTREGA')",
    "insert into ENDERECOSNFSAIDA (FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, ENDERECO) values (1, 5, 'RETIRADA')",
};

TValor IXML(int V) { return TValor::Inteiro32(V); }
TValor TXML(const char* V) { return TValor::Texto(V); }

}  // namespace

TEST(GeraNFSaidaPeloXML, ProvedoresEPacote) {
  std::vector<std::string> Provedores;
  for (const DefinicaoProvedor& P : ModuloPeloXML().Provedores) Provedores.push_back(P.Nome + " " + P.DataSet);
  EXPECT_EQ(Provedores, (std::vector<std::string>{"dspEmpresas QEmpresas", "dspCadEntidades QEntidades",
                                                  "dspCadNotaSaida QNotaSaida"}));
  EXPECT_EQ(QueryPeloXML("QEmpresas").Transacao, "");
  std::vector<std::string> Niveis;
  // Queries without a master are left out. The vector comparison also fixes the order of the
  // definitions, and the pairs show the depth: QNotaSaida leads to QItensNota, which in turn leads
  // to QItensDI.
  for (const DefinicaoQuery& Q : ModuloPeloXML().Queries)
    if (!Q.Mestre.empty()) Niveis.push_back(Q.Mestre + ">" + Q.Nome);
  EXPECT_EQ(Niveis, (std::vector<std::string>{
                        "QEntidades>QEnderecos", "QEntidades>QTelefones", "QNotaSaida>QItensNota",
                        "QItensNota>QItensDI", "QItensNota>QMovtoLoteProduto", "QItensNota>QMovtoNumeroSerie",
                        "QNotaSaida>QEnderecosFaturamento", "QNotaSaida>QEnderecosEntrega",
                        "QNotaSaida>QDeclaracaoImportacao", "QNotaSaida>QTitulosReceber",
                        "QTitulosReceber>QParcelasReceber"}));
  TBancoTeste B(BancoModelo());
  // 119 header columns; 118 item columns, the product code and 15 read-only fields.
  EXPECT_EQ(ColunasDaQuery(B, "QNotaSaida"), 119u);
  // The sum is left in its three parts, 134 in all, so a changed count can be traced to the group
  // it belongs to.
  EXPECT_EQ(ColunasDaQuery(B, "QItensNota"), 118u + 1u + 15u);
}

TEST(GeraNFSaidaPeloXML, EntidadePorChaveDocumentoOuNome) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, DadosPeloXML);
  // Achadas holds the expected keys joined by spaces. One CNPJ gives 10 for company 1 and 13 for
  // company 2. Entity 11 has no company and is reached through group 1. Blank texts find nothing,
  // although entity 12 has neither document. In the last case the CNPJ is unknown but the name
  // still finds 10, so the criteria are alternatives.
  const struct {
    int Empresa, Grupo, Pk;
    const char *Cnpj, *Cpf, *Nome, *Achadas;
  } Casos[] = {
      {1, 1, 0, "11.111.111/0001-11", "", "", "10"},
      {2, 0, 0, "11.111.111/0001-11", "", "", "13"},
      {1, 1, 0, "", "111.111.111-11", "", "11"},
      {1, 1, 0, "", "", "SEM DOCUMENTO", "12"},
      {1, 1, 0, "  ", " ", "", ""},
      {1, 1, 12, "", "", "", "12"},
      {1, 1, 0, "", "", "sem documento", ""},
      {1, 1, 0, "99.999.999/0001-99", "", "CLIENTE", "10"},
  };
  for (const auto& C : Casos) {
    // Names the case in a failure message, as the expectation below lets the loop go on to the
    // next one.
    SCOPED_TRACE(std::string(C.Cnpj) + "|" + C.Cpf + "|" + C.Nome + "|" + std::to_string(C.Pk));
    std::string Achadas;
    for (const auto& L : ConsultaPeloXML(B, "QEntidades", "PK",
                                         {{"FK_EMPRESAS", IXML(C.Empresa)}, {"FK_GRUPOEMPRESAS", IXML(C.Grupo)},
                                          {"iPk", IXML(C.Pk)}, {"sCNPJ", TXML(C.Cnpj)}, {"sCPF", TXML(C.Cpf)},
                                          {"sNome", TXML(C.Nome)}}))
      Achadas += (Achadas.empty() ? "" : " ") + L.at(0);
    EXPECT_EQ(Achadas, C.Achadas);
  }
  // Pk is set by hand to the key of the owning entity. Entity 10 has two addresses and two
  // telephones, and just the first of each is of type 2.
  EXPECT_EQ(ConsultaPeloXML(B, "QEnderecos", "PK, ENDERECO", {{"Pk", IXML(10)}}), (TLinhas{{"1", "RUA A"}}));
  EXPECT_EQ(ConsultaPeloXML(B, "QTelefones", "PK, TELEFONE", {{"Pk", IXML(10)}}), (TLinhas{{"1", "1111"}}));
}

TEST(GeraNFSaidaPeloXML, NotaPelaChaveNaEmpresa) {
  TBancoTeste B(CopiaBancoModelo());
  Executa(B.Banco, DadosPeloXML);
  // Key K1 exists in both companies, and each finds its own invoice. The empty key must not pick
  // up invoice 3, which was stored without one.
  const struct {
    int Empresa;
    const char *Chave, *Notas;
  } Casos[] = {{1, "K1", "1"}, {2, "K1", "2"}, {1, "K2", ""}, {1, "", ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Empresa) + " " + C.Chave);
    std::string Notas;
    for (const auto& L :
         ConsultaPeloXML(B, "QNotaSaida", "PK", {{"FK_EMPRESAS", IXML(C.Empresa)}, {"sChaveNFe", TXML(C.Chave)}}))
      Notas += L.at(0);
    EXPECT_EQ(Notas, C.Notas);
  }
  // Invoice 1 has three addresses: type 2 comes back as billing and type 4 as delivery, while the
  // type 5 row must appear in neither.
  EXPECT_EQ(ConsultaPeloXML(B, "QEnderecosFaturamento", "ENDERECO", {{"Pk", IXML(1)}}), (TLinhas{{"FATURA"}}));
  EXPECT_EQ(ConsultaPeloXML(B, "QEnderecosEntrega", "ENDERECO", {{"Pk", IXML(1)}}), (TLinhas{{"ENTREGA"}}));
  EXPECT_EQ(ConsultaPeloXML(B, "QEmpresas", "CNPJ, DIRETORIOARQUIVOSXMLENTRADA", {{"iFK_Empresas", IXML(1)}}),
            (TLinhas{{"11.222.333/0001-81", "/dados/xml"}}));
  // Company 2 has no purchase settings row, yet it must still be returned, with a null folder.
  // Joining the settings so that they were required would lose the company.
  EXPECT_EQ(ConsultaPeloXML(B, "QEmpresas", "CNPJ, DIRETORIOARQUIVOSXMLENTRADA", {{"iFK_Empresas", IXML(2)}}),
            (TLinhas{{"22.222.222/0001-22", "null"}}));
}
