// The service invoice's electronic operations module: the invoice columns
// its answer writes back, the company with its settings, the service lines,
// the installments of the invoice and of the pre-invoices it bills, and the
// copies of the fiscal documents' operations.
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
#include "tests/server/modules/NiveisModulo.h"

namespace {

// The module under test. As in the other lookups by module name, the catalogue must hold it, since
// the pointer is dereferenced without a test.
const DefinicaoModulo& ModuloNFSe() { return *CatalogoModulos().Procura("TRDMOperacoesNFSe"); }
// The module the copied queries come from, needed here just to compare the two sets of
// definitions.
const DefinicaoModulo& ModuloDFeDasCopias() { return *CatalogoModulos().Procura("TRDMOperacoesDFe"); }

// Takes the module as an argument so that the same query name can be fetched from both modules and
// compared. The reference returned points into that module's list, and the name must match
// exactly.
const DefinicaoQuery& QueryDoModulo(const DefinicaoModulo& M, const std::string& Nome) {
  const auto I = std::find_if(M.Queries.begin(), M.Queries.end(), [&](const DefinicaoQuery& D) { return D.Nome == Nome; });
  // Stops the test with the missing name, so the callers can use the result without testing it.
  if (I == M.Queries.end()) throw std::logic_error("no query " + Nome);
  return *I;
}

// Company 3 with its billing settings and two internet addresses, company 4
// without either. Invoice 1 of company 1: series 901 (RPS series "A"), the
// operation 901 that retains the ISS, customer 10 of country 9001 with NF-e
// addresses, carrier 11, the billing address; item 1 of a variant, item 2
// without. Its receivable title 1 (2 installments, the first settled on
// 01/04, reopened and settled again on 10/04) is also pre-invoice 3's, so
// reached twice; pre-invoice 1's title 2 has no installment, pre-invoice 2
// has no title; title 3 is payable. Invoice 2 has only a line without a
// variant; invoice 5 is company 4's.
const std::vector<std::string> NotasDoNFSe = {
    "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'TERCEIRA')",
    "insert into EMPRESAS (PK, CODIGO, NOME) values (4, 4, 'QUARTA')",
    "insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, DIRETORIONFSEARQUIVOSXML, NFSEWSUSER)"
    " values (903, 3, '/xml/nfse', 'usuario')",
    "insert into EMPRESAINTERNET (PK, FK_EMPRESAS, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
    " values (901, 3, 2, 'terceira.site')",
    "insert into EMPRESAINTERNET (PK, FK_EMPRESAS, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
    " values (902, 3, 1, 'terceira@mail')",
    "update or insert into PAISES (PK, CODIGOBACEN, NOME) values (9001, 1058, 'BRASIL') matching (PK)",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, SERIENOTAFISCAL, SERIERPS) values (901, 1, 901, '9', 'A')",
    "insert into OPNOTAFISCAL (PK, RETEMISS, CODIGOSERVICO, PERCENTUALINSS) values (901, 'S', '0107', 11)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS, FK_PAISES, PESSOAJURIDICA)"
    " values (10, 10, 'CLIENTE', 'S', 1, 9001, 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FK_EMPRESAS) values (11, 11, 'TRANSPORTADORA', 1)",
    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
    " values (1, 10, 1, 'S', 'cliente@nfe')",
    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
    " values (2, 10, 1, 'N', 'cliente@outro')",
    "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, EMISSAONFE, ENDERECOINTERNET)"
    " values (3, 11, 1, 'S', 'transporte@nfe')",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, CODIGORPS, DATAEMISSAO,"
    " STATUSNOTA, FK_ENTIDADES, FK_ENTIDADETRANSPORTADORA, TOTALMERCADORIAS)"
    " values (1, 1, 901, 901, 0, 55, date '2024-03-05', 'R', 10, 11, 12.34)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, FK_ENTIDADES)"
    " values (2, 1, 0, date '2024-03-06', 10)",
    "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, FK_ENTIDADES)"
    " values (5, 4, 0, date '2024-03-05', 10)",
    "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, CIDADE) values (1, 1, 2, 'COBRANCA')",
    "insert into ENDERECOSNFSAIDA (PK, FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, CIDADE) values (2, 1, 6, 'SERVICO')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, TRIBUTADOINSS) values (1, 1, 'S1', 'SERVICO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'S1')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS) values (1, 1, 1, 1)",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, DESCRICAOPRODUTO) values (2, 1, 2, 'LIVRE')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, DESCRICAOPRODUTO) values (3, 2, 1, 'LIVRE')",
    "insert into PRENOTA (PK, FK_NOTAFISCALSAIDA) values (1, 1)",
    "insert into PRENOTA (PK, FK_NOTAFISCALSAIDA) values (2, 1)",
    "insert into PRENOTA (PK, FK_NOTAFISCALSAIDA) values (3, 1)",
    "insert into TITULOPAGARRECEBER (PK, FK_NOTAFISCALSAIDA, FK_PRENOTA, PAGARRECEBER, QUANTIDADEPARCELAS)"
    " values (1, 1, 3, 'R', 2)",
    "insert into TITULOPAGARRECEBER (PK, FK_PRENOTA, PAGARRECEBER, QUANTIDADEPARCELAS) values (2, 1, 'R', 1)",
    "insert into TITULOPAGARRECEBER (PK, FK_NOTAFISCALSAIDA, PAGARRECEBER, QUANTIDADEPARCELAS) values (3, 1, 'P', 7)",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORTOTAL, DATAVENCIMENTO)"
    " values (1, 1, 1, 100.00, date '2024-04-05')",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORTOTAL, DATAVENCIMENTO)"
    " values (2, 1, 2, 100.01, date '2024-05-05')",
    "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORTOTAL, DATAVENCIMENTO)"
    " values (3, 3, 1, 9.00, date '2024-04-05')",
    "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
    " values (1, 11, date '2024-04-01')",
    "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
    " values (1, 1, date '2024-04-02')",
    "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
    " values (1, 11, date '2024-04-10')",
    "insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
    " values (2, 1, date '2024-04-20')",
};

// The rows of a query of the module, each its columns' values joined by "|"
// (a null as "~"), the rows sorted and blank-separated.
std::string LinhasNFSe(TBancoTeste& B, const std::string& Query,
                       const std::vector<std::pair<const char*, TValor>>& Parametros,
                       const std::vector<std::string>& Colunas) {
  // The steps depend on each other: the parameters and fields exist only after Prepare, the values
  // must be set before Open, and the column positions are resolved once, ahead of the fetch loop.
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetSQLText(QueryDoModulo(ModuloNFSe(), Query).Sql);
  Q.Prepare();
  // Sets every occurrence of a name, compared without regard to case, since the same parameter can
  // appear more than once in the SQL. Parameters a case leaves out are not touched.
  for (const auto& [Nome, Valor] : Parametros)
    for (size_t I = 0; I < Q.Params().Count(); ++I)
      if (Utf8::IguaisSemCaixa(Q.Params()[I].Name(), Nome)) Q.Params()[I].SetValue(Valor);
  std::vector<size_t> Indices;
  // Positions are kept in the order the case lists its columns, so the text of a row follows the
  // case and not the select, and reordering the select breaks nothing here.
  for (const std::string& C : Colunas) {
    size_t Indice = Q.Fields().size();
    for (size_t I = 0; I < Q.Fields().size(); ++I)
      if (Utf8::IguaisSemCaixa(Q.Fields()[I].Nome, C)) Indice = I;
    // No field matched, so the index still equals the field count. Throwing here avoids reading
    // past the end of the row's values.
    if (Indice == Q.Fields().size()) throw std::logic_error("no field " + C);
    Indices.push_back(Indice);
  }
  std::vector<std::string> Resultado;
  for (Q.Open(); !Q.Eof(); Q.Next()) {
    std::string L;
    for (size_t I : Indices) {
      // The mark is chosen by the text being empty, so an empty string and a null both show as
      // "~". Money and dates appear in the text format of ValorParaTexto: 100.01 as "100,01" and 5
      // April 2024 as "05/04/2024".
      const std::string V = ValorParaTexto(Q.Valores()[I]);
      // An empty value is replaced before it is appended, so L is empty only ahead of the first
      // column and no separator is lost: a name followed by two nulls gives "QUARTA|~|~".
      L += (L.empty() ? "" : "|") + (V.empty() ? std::string("~") : V);
    }
    Resultado.push_back(L);
  }
  Q.Close();
  // Sorting frees the expected texts from the query's row order. The order is that of text, not of
  // numbers, and "~" comes after digits and letters, so the row made only of nulls ends up last.
  std::sort(Resultado.begin(), Resultado.end());
  std::string R;
  for (const std::string& L : Resultado) R += (R.empty() ? "" : " ") + L;
  return R;
}

}  // namespace

// The invoice's answer writes back the invoice columns it returns from its
// table, with the NFS-e's verification code, never the RPS columns its own
// screen keeps; the other fields are those of its joins.
TEST(OperacoesNFSeModulo, ColunasQueANotaGrava) {
  // Only the description of the fields is read, so the model database serves without a copy and
  // without any invoice in it.
  TBancoTeste B(BancoModelo());
  const DefinicaoQuery& D = QueryDoModulo(ModuloNFSe(), "QNotasFiscais");
  // The update's name is asserted, not just expected, because the rest of the test is about that
  // update and its table.
  ASSERT_EQ(D.Atualizacao, "updNotasFiscais");
  const auto& A = ModuloNFSe().Atualizacoes;
  const auto U = std::find_if(A.begin(), A.end(), [](const DefinicaoAtualizacao& X) { return X.Nome == "updNotasFiscais"; });
  // Must stop the test on failure, as the next line dereferences the iterator.
  ASSERT_NE(U, A.end());
  EXPECT_EQ(U->Tabela, "NOTAFISCALSAIDA");
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetSQLText(D.Sql);
  Q.Prepare();
  // Todas holds every field the query answers, Escritas the subset traced to a column of the
  // invoice table. Checking both catches a field that moves from one group to the other as well as
  // one that appears or disappears.
  std::vector<std::string> Escritas, Todas;
  for (const TKvCampo& F : Q.Fields()) {
    Todas.push_back(Utf8::Maiusculas(F.Nome));
    // CodigoRPS is a column of NOTAFISCALSAIDA, as the inserted rows show, yet the expected list
    // leaves it out. The query therefore has to answer it in a way that does not report this table
    // and column as its source, or the update would count it as written.
    if (Utf8::Maiusculas(F.Tabela) == "NOTAFISCALSAIDA" && !F.Coluna.empty()) Escritas.push_back(Utf8::Maiusculas(F.Nome));
  }
  std::sort(Escritas.begin(), Escritas.end());
  std::sort(Todas.begin(), Todas.end());
  // Kept in a variable because it is used twice: alone for the written columns, and as the first
  // part of the full field list.
  const std::string Gravadas =
      "Pk CodigoNota DataEmissao ValorTotalDesconto ValorTotalImpostos ValorServico ValorIss ValorPisServico "
      "ValorCofinsServico ValorPisRetido ValorCofinsRetido ValorIrRetido ValorCSLL ValorInss TotalNotaSaida CNPJ CPF RG "
      "DocumentoEstrangeiro NomeCliente InscEstadual InscricaoCCM Telefone MensagemAdicional MensagemFiscal "
      "MensagemCalculada BaseIR BaseInss ChaveNFe ProtocoloNFe ReciboNFe FormaEmissaoNFe DataRecebimentoNFe "
      "HoraRecebimentoNFe ProtocoloDPEC DataRecebimentoDPEC HoraRecebimentoDPEC FK_SerieNota FK_Entidades "
      "AliquotaIcmsSimples StatusNota ProtocoloCancNFe DataCancelamento MotivoCancelamento NotaEmitida "
      "CodigoVerificacaoNFS";
  // The count gives a short failure message before the long one of the list comparison. It has to
  // change together with the list.
  EXPECT_EQ(Escritas.size(), 46u);
  EXPECT_EQ(Escritas, NomesOrdenados(Gravadas));
  // The blank before the first added name separates it from CodigoVerificacaoNFS, the last of the
  // written ones; without it the two would read as a single name. The 46 written columns and these
  // 27 make up the 73 fields of the query.
  EXPECT_EQ(Todas, NomesOrdenados(Gravadas + " FK_SituacaoTributariaISS ServicoNoMunicipio CodigoRPS DataEmissaoRPS "
                                             "HoraEmissaoRPS DataReferencia PercentualIss PedidoCliente SerieRPS PercentualInss "
                                             "PercentualIR PercentualCSLL RetemIss CodigoServico "
                                             "CodigoTributacaoMunicipio PessoaJuridica FK_Paises Endereco Numero "
                                             "Complemento Bairro Cidade CEP UF CodigoMunicipio CodigoBacen NomePais"));
}

// The copies answer exactly the fiscal documents' operations' queries, the
// invoice list in the service invoice's transaction.
TEST(OperacoesNFSeModulo, CopiasDasOperacoesDFe) {
  // Only the queries named here are held equal. QEmailsNFe, which both modules also have, is
  // checked by its rows in the next test instead.
  for (const char* Nome : {"QNFsTransmitir", "QCancelaNFe", "QEmailsCancNFe", "QCartaCorrecao", "QIrregularidades",
                           "QEmailsCCe"}) {
    SCOPED_TRACE(Nome);
    const DefinicaoQuery& N = QueryDoModulo(ModuloNFSe(), Nome);
    const DefinicaoQuery& D = QueryDoModulo(ModuloDFeDasCopias(), Nome);
    // The SQL is compared as exact text, so a change to one of these queries in either module has
    // to be made in the other as well, blanks and line breaks included.
    EXPECT_EQ(N.Sql, D.Sql);
    EXPECT_EQ(N.Atualizacao, D.Atualizacao);
    EXPECT_EQ(N.Mestre, D.Mestre);
    EXPECT_EQ(N.FieldLink, D.FieldLink);
    // The transaction is the one property allowed to differ, and for one query: QNFsTransmitir
    // must run in "TrNFSe", while the others keep the transaction of the module they are copied
    // from.
    EXPECT_EQ(N.Transacao, std::string(Nome) == "QNFsTransmitir" ? "TrNFSe" : D.Transacao);
  }
}

TEST(OperacoesNFSeModulo, SelecoesDaNotaDeServico) {
  // A copy of the model, because the rows are inserted for this test alone and their keys, such as
  // invoice 1, are also used by other tests.
  TBancoTeste B(CopiaBancoModelo());
  // Titles come after the pre-invoices they name, installments after their titles and history
  // after the installments, so each reference finds its row.
  Executa(B.Banco, NotasDoNFSe);
  const struct {
    const char* Nome;
    const char* Query;
    // A key of 0 selects by period, and series 0 takes all of them, so invoice 2, which has no
    // series, is found beside invoice 1. A key given alone needs no period, but it must belong to
    // the company: invoice 5 asked for under company 1 gives nothing.
    std::vector<std::pair<const char*, TValor>> Parametros;
    // The columns are picked to show which joined row won: Cidade must be 'COBRANCA' and not
    // 'SERVICO', and Email must be the address of type 1 although the one of type 2 has the lower
    // key.
    std::vector<std::string> Colunas;
    // For QParcelas, title 1 gives two rows although it is reached by two ways. Its first
    // installment shows 10/04, the latest settlement, and not 01/04; the second was never settled
    // and shows "~". Title 2 gives "1|~|~|~|~" and pre-invoice 2 a row of nulls. The payable
    // title, which would start with 7, must not appear.
    const char* Esperado;
  } Casos[] = {
      {"a empresa com as configurações e o primeiro e-mail de tipo 1",
       "QEmpresas",
       {{"iFK_Empresas", I(3)}},
       {"Nome", "Email", "DiretorioNFSeArquivosXML", "NFSeWSUser"},
       "TERCEIRA|terceira@mail|/xml/nfse|usuario"},
      {"a empresa sem configuração nem e-mail",
       "QEmpresas",
       {{"iFK_Empresas", I(4)}},
       {"Nome", "Email", "DiretorioNFSeArquivosXML"},
       "QUARTA|~|~"},
      {"a nota pela chave, sem a faixa",
       "QNotasFiscais",
       {{"iFk_Empresas", I(1)}, {"iPk", I(1)}},
       {"Pk", "CodigoRPS", "SerieRPS", "RetemIss", "CodigoServico", "PercentualInss", "PessoaJuridica", "Cidade",
        "CodigoBacen", "NomePais"},
       "1|55|A|S|0107|11|S|COBRANCA|1058|BRASIL"},
      {"a chave de outra empresa", "QNotasFiscais", {{"iFk_Empresas", I(1)}, {"iPk", I(5)}}, {"Pk"}, ""},
      {"a faixa do período",
       "QNotasFiscais",
       {{"iFk_Empresas", I(1)},
        {"iPk", I(0)},
        {"iFk_SerieNota", I(0)},
        {"dInicial", Data(2024, 3, 1)},
        {"dFinal", Data(2024, 3, 31)}},
       {"Pk"},
       "1 2"},
      {"só as linhas de uma variante", "QItensNotaFiscal", {{"Pk", I(1)}}, {"Pk", "CodItem", "TributadoInss"}, "1|1|S"},
      {"nenhuma linha de variante", "QItensNotaFiscal", {{"Pk", I(2)}}, {"Pk"}, ""},
      {"as parcelas: a do título reaberta e baixada de novo, a repetida uma vez, o título sem parcelas e a pré-nota"
       " sem título",
       "QParcelas",
       {{"Pk", I(1)}},
       {"QuantidadeParcelas", "NumeroDaParcela", "ValorTotal", "DataVencimento", "DataBaixa"},
       "1|~|~|~|~ 2|1|100|05/04/2024|10/04/2024 2|2|100,01|05/05/2024|~ ~|~|~|~|~"},
      {"os e-mails da nota: cliente e transportadora",
       "QEmailsNFe",
       {{"Pk", I(1)}},
       {"EnderecoInternet"},
       "cliente@nfe transporte@nfe"},
  };
  for (const auto& C : Casos) EXPECT_EQ(LinhasNFSe(B, C.Query, C.Parametros, C.Colunas), C.Esperado) << C.Nome;
}

// The company's credentials go in clear only to a session with the right to
// the service invoice's screen, and to the company the parameter names.
TEST(OperacoesNFSeModulo, SegredosDaEmpresa) {
  const auto& P = ModuloNFSe().Provedores;
  const auto E = std::find_if(P.begin(), P.end(), [](const DefinicaoProvedor& X) { return X.Nome == "dspEmpresas"; });
  // The provider has to exist before its properties are read through the iterator, so a missing
  // one ends the test here.
  ASSERT_NE(E, P.end());
  EXPECT_EQ(E->Papel, TPapelProvedor::SegredosEmClaro);
  // The provider that hands out the secrets must not accept changes, so no update can come back
  // through it.
  EXPECT_TRUE(E->SomenteLeitura);
  // The same parameter name selects the row in QEmpresas. If one of the two is renamed, the other
  // must follow, or the company checked and the company read would no longer be tied together.
  EXPECT_EQ(E->ParamEmpresa, "iFK_Empresas");
  // The list is exact and in order, so opening the secrets to one more screen has to be stated
  // here too. The outer parentheses keep the macro from splitting its argument at the comma inside
  // the braces.
  EXPECT_EQ(E->FormsDosSegredos, (std::vector<std::string>{"CadNotaFiscalServico", "OperacoesNFSe"}));
  const auto& S = QueryDoModulo(ModuloNFSe(), "QEmpresas").Segredos;
  // Each secret is named as table and column in upper case and compared exactly. The test requires
  // these seven and accepts others, so adding a secret to the query does not break it, while
  // dropping one of these does.
  for (const char* C : {"CONFIGURACAOFATURAMENTO.SENHACERTIFICADODIGITAL", "CONFIGURACAOFATURAMENTO.NFEPROXYPASS",
                        "CONFIGURACAOFATURAMENTO.NFSEWSSENHA", "CONFIGURACAOFATURAMENTO.NFSEWSFRASESECR",
                        "CONFIGURACAOFATURAMENTO.NFSEWSCHAVEACESSO", "CONFIGURACAOFATURAMENTO.NFSEWSCHAVEAUTORIZ",
                        "CONFIGURACAOCOMUM.ENVIOEMAILSENHA"})
    EXPECT_NE(std::find(S.begin(), S.end(), C), S.end()) << C;
}
