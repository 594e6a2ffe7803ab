/*
 * Tests the SmarAPD provider from written note to read answer, against a fake server and outside
 * command-line tools. PreencheNotaSmarAPD supplies the note, Rps writes it and Le reads XML back,
 * so writer and reader are checked apart and as a round trip. For the operations, Respostas
 * registers a reply, the provider is called, and the captured body is inspected. Messages and
 * replies travel as escaped XML text inside the SOAP envelope, so tests parse twice: first the
 * envelope, then the text inside it. The password digest is computed by an outside program, so the
 * expected value does not depend on the code under test.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/ABRASF/Provedores/ProvedoresABRASF.h"
#include "nfse/providers/SmarAPD/SmarAPD.h"
#include "platform/base/DataHora.h"
#include "platform/xml/ArvoreXml.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/ProvedorTeste.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;

namespace {
namespace TesteSmarAPD {

// Goes into the issuer's settings and is also the text searched for in saved copies and logs.
// Tests that need its digest spell the upper-case form S3NH4 themselves, so change them together.
constexpr const char* Senha = "s3nh4";

std::string LeFixture(const std::string& Nome) { return LeFixtureNFSe("SmarAPD/" + Nome); }

// The service's answer: the reply escaped in the operation's return.
std::string Envelope(const std::string& Op, const std::string& Retorno) {
  // Escaping makes the whole reply the text of the return element; the provider has to unescape it
  // before it can read it as XML.
  return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><ns2:" + Op +
         "Response xmlns:ns2=\"http://namespace.teste/\"><return>" + Escapa(Retorno) +
         "</return></ns2:" + Op + "Response></s:Body></s:Envelope>";
}

// The digest an outside tool gives for the password, upper-cased by the caller.
std::string ResumoExterno(const std::string& Maiuscula) {
  std::string Saida;
  // The text is passed to the shell as an argument, so its characters need no quoting, and printf
  // adds no line feed that would change the digest. The conversion to Windows-1252 matters for
  // accents, which would have other bytes in UTF-8. The check is an EXPECT because a fatal gtest
  // assertion cannot be used in a function that returns a value.
  EXPECT_EQ(ExecutaPrograma({"/bin/sh", "-c",
                             "printf '%s' \"$0\" | iconv -f UTF-8 -t WINDOWS-1252 | openssl sha1 "
                             "-binary | base64",
                             Maiuscula},
                            &Saida),
            0);
  while (!Saida.empty() && (Saida.back() == '\n' || Saida.back() == '\r')) Saida.pop_back();
  return Saida;
}

// Starts from the shared test note and then sets what these tests need, so the shared filling must
// come first. It leaves exactly one instalment and one item, which tests copy or clear.
void PreencheNotaSmarAPD(TNFSe& N) {
  PreencheNotaBancada(N);
  N.IdentificacaoRps.Numero = "12";
  N.DataEmissaoRps = EncodeDate(2024, 3, 15);
  N.NaturezaOperacao = TnfseNaturezaOperacao::no1;
  N.OutrasInformacoes = "Obs";
  TDadosTomador& T = N.Tomador;
  T.NomeFantasia = "Cliente";
  T.Endereco.xMunicipio = "São Paulo";
  T.Endereco.xPais = "Brasil";
  T.Contato.Telefone = "1133334444";
  T.Contato.Email = "c@x.com";
  T.IdentificacaoTomador.InscricaoEstadual = "123.456";
  TParcelasCollectionItem& Parcela = N.CondicaoPagamento.Parcelas.AdicionaItem();
  Parcela.Parcela = "1";
  Parcela.DataVencimento = EncodeDate(2024, 4, 15);
  Parcela.Valor = 100;
  TItemServicoCollectionItem& Item = N.Servico.ItemServico.AdicionaItem();
  Item.Quantidade = 1;
  Item.Descricao = "Manutenção";
  Item.CodServ = "0101";
  Item.ValorUnitario = 100;
  Item.Aliquota = 2;
  N.Servico.Valores.ValorPis = 0.65;
  N.Servico.Valores.ValorCofins = 3;
}

// A returned note: a tbnfd holding the data set of NOTA_FISCAL's children.
std::string NotaRetornada(const std::string& Filhos) {
  return "<tbnfd><nfdok><NewDataSet><NOTA_FISCAL>" + Filhos +
         "</NOTA_FISCAL></NewDataSet></nfdok></tbnfd>";
}

// Keeps what the tests share: an issuer with credentials, and helpers to register replies, read
// notes and reach into the captured envelopes.
class ProvedorSmarAPD : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSUser = "12345678909";
    E.WSSenha = Senha;
    // The dot is kept on purpose: the batch query sends the registration as configured, while the
    // cancellation and the link query send 12345.
    E.InscMun = "12.345";
    Municipio("SmarAPD", "1.00");
  }
  // Every address answers the operation's reply, in turn per route.
  void Respostas(const std::string& Op, const std::string& Retorno) {
    // The operation asked for is ignored, so every one gets the same envelope. The lambda holds
    // references to the parameters, so Responde must be done with it before this method returns.
    Responde([&](TOperacaoNFSe) { return Envelope(Op, Retorno); });
  }
  TNFSe Le(const std::string& Texto, TTipoXmlNFSe* Tipo = nullptr) {
    return LeNotaTeste(Provedor(), Texto, Tipo);
  }
  // The operation element of the last request.
  TElementoXml Operacao(const TArvoreXml& Doc, const char* Nome) const {
    // Looks elements up by local name, so the prefixes chosen for the envelope do not matter.
    return Doc.Raiz().FilhoLocal("Body").FilhoLocal(Nome);
  }
  std::vector<std::string> Gravados() const { return TextosGravados(FPasta); }
  std::string Alertas(TNFSe& N) { return AlertasRps(Provedor(), N); }
};

TEST_F(ProvedorSmarAPD, EscritorIgualAoArquivoDeReferencia) {
  TNFSe N;
  PreencheNotaSmarAPD(N);
  EXPECT_EQ(Rps(N), LeFixture("rps.xml"));
  // The RPS number 12 followed by the series A, set while the XML was written.
  EXPECT_EQ(N.InfID.ID, "12A");
}

// Each case changes one aspect of a fresh note and lists texts that must and must not appear. A
// note number replaces the RPS number, series and date; a number that is no integer, such as 5x,
// counts as 0 and keeps them. The person type is O for municipality 9999999, F for 11 digits and J
// for 14.
TEST_F(ProvedorSmarAPD, VariantesDoEscritor) {
  const struct {
    const char* Nome;
    std::function<void(TNFSe&)> Ajusta;
    std::vector<std::string> Contem, NaoContem;
  } Casos[] = {
      {"com numero",
       [](TNFSe& N) { N.Numero = "57"; },
       {"<numeronfd>57</numeronfd>"},
       {"<numerort>", "<codigoseriert>", "<dataemissaort>"}},
      {"numero nao inteiro",
       [](TNFSe& N) { N.Numero = "5x"; },
       {"<numeronfd>0</numeronfd>", "<numerort>12</numerort>"},
       {}},
      {"sem competencia", [](TNFSe& N) { N.Competencia = 0; }, {}, {"<fatorgerador>"}},
      {"exterior",
       [](TNFSe& N) { N.Tomador.Endereco.CodigoMunicipio = "9999999"; },
       {"<tppessoa>O</tppessoa>"},
       {}},
      {"cpf pontuado",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj = "123.456.789-09"; },
       {"<tppessoa>F</tppessoa>", "<cpfcnpjtomador>12345678909</cpfcnpjtomador>"},
       {}},
      {"cnpj",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.CpfCnpj = "11.222.333/0001-81"; },
       {"<tppessoa>J</tppessoa>"},
       {}},
      {"deducoes",
       [](TNFSe& N) {
         // Amounts use a decimal comma and two places, 4,50. A PIS of zero is still written, as
         // 0,00.
         N.Servico.Valores.ValorDeducoes = 4.5;
         N.Servico.Valores.ValorPis = 0;
       },
       {"<pis>0,00</pis>", "<totaldeducoesconstrucao>4,50</totaldeducoesconstrucao>"},
       {}},
      {"sem parcelas nem itens",
       [](TNFSe& N) {
         // With both lists empty, the services element stays as an empty tag while the instalments
         // element is left out.
         N.CondicaoPagamento.Parcelas.Clear();
         N.Servico.ItemServico.Clear();
       },
       {"<tbservico/>"},
       {"<tbfatura>", "<faxtomador>", "<quantidade>", "<especie>"}},
      {"natureza 400",
       [](TNFSe& N) {
         // Under this nature the withheld flag is the letter i in place of true or false.
         N.NaturezaOperacao = TnfseNaturezaOperacao::no400;
         // A copy of the first item gives two servico elements, which shows that the letter is
         // written in each.
         N.Servico.ItemServico.AdicionaItem() = N.Servico.ItemServico.PegaItem(0);
       },
       {"<impostoretido>i</impostoretido></servico><servico>", "</impostoretido>"},
       {"<impostoretido>false", "<impostoretido>true"}},
      {"retido",
       [](TNFSe& N) { N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao; },
       {"<impostoretido>true</impostoretido>"},
       {}},
      {"substituicao",
       [](TNFSe& N) { N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stSubstituicao; },
       {"<impostoretido>false</impostoretido>"},
       {}},
      {"fora do municipio",
       [](TNFSe& N) { N.TipoTributacaoRPS = TTipoTributacaoRPS::ttTribforaMun; },
       {"<tributadonomunicipio>false</tributadonomunicipio>"},
       {}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TNFSe N;
    PreencheNotaSmarAPD(N);
    // Runs after the filling, or the filling would overwrite the change.
    Caso.Ajusta(N);
    const std::string Xml = Rps(N);
    for (const std::string& T : Caso.Contem) EXPECT_TRUE(Tem(Xml, T)) << Xml;
    for (const std::string& T : Caso.NaoContem) EXPECT_FALSE(Tem(Xml, T)) << Xml;
  }

  // Alerts: an RPS number above 2 characters, eleven instalments and items.
  TNFSe N;
  PreencheNotaSmarAPD(N);
  N.IdentificacaoRps.Numero = "123";
  // Ten copies on top of the first make eleven of each, one above the maximum of 10.
  for (int I = 0; I < 10; ++I) {
    N.CondicaoPagamento.Parcelas.AdicionaItem() = N.CondicaoPagamento.Parcelas.PegaItem(0);
    N.Servico.ItemServico.AdicionaItem() = N.Servico.ItemServico.PegaItem(0);
  }
  const std::string Texto = Alertas(N);
  EXPECT_TRUE(Tem(Texto, "numerort")) << Texto;
  EXPECT_TRUE(Tem(Texto, "Tamanho maior que o máximo permitido")) << Texto;
  EXPECT_TRUE(Tem(Texto, "fatura")) << Texto;
  EXPECT_TRUE(Tem(Texto, "servico")) << Texto;
  EXPECT_TRUE(Tem(Texto, "Número de ocorrências maior que o máximo permitido - Máximo 10"))
      << Texto;
  // Going over the limit only raises alerts: all eleven instalments and items are still written.
  const TArvoreXml Doc = TArvoreXml::Le(Rps(N));
  EXPECT_EQ(Doc.Raiz().FilhoLocal("tbfatura").Filhos("fatura").size(), 11u);
  EXPECT_EQ(Doc.Raiz().FilhoLocal("tbservico").Filhos("servico").size(), 11u);
}

// A round trip, where some fields come back changed by design. Accents are gone, so the city
// returns as Sao Paulo; registrations keep digits only, 123.456 becoming 123456; and a semicolon
// becomes a line break.
TEST_F(ProvedorSmarAPD, RpsLidoDeVolta) {
  TNFSe Escrita;
  PreencheNotaSmarAPD(Escrita);
  Escrita.Tomador.Endereco.CodigoMunicipio = "9999999";
  Escrita.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
  Escrita.Servico.Valores.ValorDeducoes = 4.5;
  Escrita.Servico.Valores.JustificativaDeducao = "Material";
  Escrita.Transportadora.xNomeTrans = "Transportes";
  Escrita.OutrasInformacoes = "a;b";
  TTipoXmlNFSe Tipo;
  const TNFSe L = Le(Rps(Escrita), &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(L.IdentificacaoRps.Numero, "12");
  EXPECT_EQ(L.IdentificacaoRps.Serie, "A");
  EXPECT_EQ(L.DataEmissaoRps, EncodeDate(2024, 3, 15));
  // The RPS date fills both dates of the note.
  EXPECT_EQ(L.DataEmissao, EncodeDate(2024, 3, 15));
  EXPECT_EQ(L.NaturezaOperacao, TnfseNaturezaOperacao::no1);
  EXPECT_EQ(L.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "12345");
  EXPECT_EQ(L.OutrasInformacoes, "a\r\nb");
  const TDadosTomador& T = L.Tomador;
  EXPECT_EQ(T.RazaoSocial, "Cliente Exemplo");
  EXPECT_EQ(T.NomeFantasia, "Cliente");
  EXPECT_EQ(T.IdentificacaoTomador.CpfCnpj, "12345678909");
  EXPECT_EQ(T.IdentificacaoTomador.InscricaoEstadual, "123456");
  EXPECT_EQ(T.Endereco.CodigoMunicipio, "9999999");
  EXPECT_EQ(T.Endereco.Endereco, "Rua das Flores");
  EXPECT_EQ(T.Endereco.Numero, "10");
  EXPECT_EQ(T.Endereco.xMunicipio, "Sao Paulo");
  EXPECT_EQ(T.Endereco.UF, "SP");
  EXPECT_EQ(T.Endereco.xPais, "Brasil");
  EXPECT_EQ(T.Endereco.CEP, "01001000");
  EXPECT_EQ(T.Endereco.Bairro, "Centro");
  EXPECT_EQ(T.Contato.Telefone, "1133334444");
  EXPECT_EQ(T.Contato.Email, "c@x.com");
  EXPECT_EQ(L.Transportadora.xNomeTrans, "Transportes");
  const TValores& V = L.Servico.Valores;
  EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stRetencao);
  EXPECT_DOUBLE_EQ(V.ValorPis, 0.65);
  EXPECT_DOUBLE_EQ(V.ValorCofins, 3);
  EXPECT_DOUBLE_EQ(V.ValorDeducoes, 4.5);
  EXPECT_EQ(V.JustificativaDeducao, "Material");
  // Must stop the test on failure, because the next lines read item 0.
  ASSERT_EQ(L.CondicaoPagamento.Parcelas.Count(), 1u);
  EXPECT_EQ(L.CondicaoPagamento.Parcelas.PegaItem(0).Parcela, "1");
  EXPECT_EQ(L.CondicaoPagamento.Parcelas.PegaItem(0).DataVencimento, EncodeDate(2024, 4, 15));
  EXPECT_DOUBLE_EQ(L.CondicaoPagamento.Parcelas.PegaItem(0).Valor, 100);
  ASSERT_EQ(L.Servico.ItemServico.Count(), 1u);
  const TItemServicoCollectionItem& Item = L.Servico.ItemServico.PegaItem(0);
  EXPECT_EQ(Item.Descricao, "Manutencao");
  EXPECT_EQ(Item.CodServ, "0101");
  EXPECT_DOUBLE_EQ(Item.Aliquota, 2);
  // Matches the quantity 1 times the unit value 100.
  EXPECT_DOUBLE_EQ(Item.ValorTotal, 100);

  // The reading of "O" writes "O" again; "i" and any other text than
  // "true" are not withheld.
  TNFSe Lida = Le(Rps(Escrita));
  EXPECT_TRUE(Tem(Rps(Lida), "<tppessoa>O</tppessoa>"));
  // The comparison with true is case-sensitive, so TRUE means not withheld. Person type F gives
  // municipality code 0, where O gave 9999999.
  for (const char* Texto : {"i", "TRUE"}) {
    SCOPED_TRACE(Texto);
    const TNFSe R = Le(std::string("<nfd><tppessoa>F</tppessoa><tbservico><servico>"
                                   "<impostoretido>") +
                       Texto + "</impostoretido></servico></tbservico></nfd>");
    EXPECT_EQ(R.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stNormal);
    EXPECT_EQ(R.Tomador.Endereco.CodigoMunicipio, "0");
  }
}

TEST_F(ProvedorSmarAPD, NotaDoConjuntoDeDados) {
  const std::string Xml = NotaRetornada(
      "<NumeroNota>501</NumeroNota><ChaveValidacao>CV9</ChaveValidacao><DataEmissao>"
      "2024-03-16T00:00:00-03:00</DataEmissao><SituacaoNf>Cancelada</SituacaoNf><NumeroRps>12"
      "</NumeroRps><Observacao>x;y</Observacao><TimbreContribuinteLinha1>Prestadora"
      "</TimbreContribuinteLinha1><TimbreContribuinteLinha2>Rua A, 10 - Centro"
      "</TimbreContribuinteLinha2><TimbreContribuinteLinha3>CEP 88000000 - Cidade - SC"
      "</TimbreContribuinteLinha3><TimbreContribuinteLinha4>Inscrição Municipal: 4455 "
      "CPF/CNPJ: 11222333000181</TimbreContribuinteLinha4><TelefoneTomador>4833334444"
      "</TelefoneTomador><ClienteNomeRazaoSocial>Cliente</ClienteNomeRazaoSocial>"
      "<ClienteCNPJCPF>12345678909</ClienteCNPJCPF><ClienteCidade>Floripa</ClienteCidade>"
      "<Aliquota>2.000</Aliquota><ImpostoRetido>TRUE</ImpostoRetido><ISSQNCliente>3.00"
      "</ISSQNCliente><Pis>1.00</Pis><Cofins>2.00</Cofins>"
      "<ITENS><Quantidade>1</Quantidade><Servico>Um</Servico><ValorUnitario>100</ValorUnitario>"
      "<ValorTotal>100.00</ValorTotal><Aliquota>2.00</Aliquota></ITENS>"
      "<ITENS><Quantidade>1</Quantidade><Servico>Dois</Servico><ValorUnitario>50</ValorUnitario>"
      "<ValorTotal>50.00</ValorTotal><Aliquota>5.00</Aliquota></ITENS>");
  TTipoXmlNFSe Tipo;
  const TNFSe N = Le(Xml, &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
  EXPECT_EQ(N.Numero, "501");
  EXPECT_EQ(N.InfID.ID, "501");
  EXPECT_EQ(N.CodigoVerificacao, "CV9");
  EXPECT_EQ(N.IdentificacaoRps.Numero, "12");
  // The offset in the text does not move the day: it stays 16 March.
  EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 16));
  EXPECT_EQ(N.Competencia, EncodeDate(2024, 3, 16));
  EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snCancelado);
  // The answer has no date for the cancellation itself, so the issue date is used.
  EXPECT_EQ(N.NfseCancelamento.DataHora, EncodeDate(2024, 3, 16));
  EXPECT_EQ(N.OutrasInformacoes, "x\r\ny");
  const TDadosPrestador& P = N.Prestador;
  EXPECT_EQ(P.RazaoSocial, "Prestadora");
  EXPECT_EQ(P.Endereco.Endereco, "Rua A");
  EXPECT_EQ(P.Endereco.Numero, "10");
  EXPECT_EQ(P.Endereco.Bairro, "Centro");
  EXPECT_EQ(P.Endereco.xMunicipio, "Cidade");
  EXPECT_EQ(P.Endereco.UF, "SC");
  EXPECT_EQ(P.Contato.Telefone, "4833334444");
  EXPECT_EQ(P.IdentificacaoPrestador.InscricaoMunicipal, "4455");
  EXPECT_EQ(P.IdentificacaoPrestador.CpfCnpj, "11222333000181");
  EXPECT_EQ(N.Tomador.RazaoSocial, "Cliente");
  EXPECT_EQ(N.Tomador.Endereco.xMunicipio, "Floripa");
  EXPECT_EQ(N.Tomador.Endereco.CodigoMunicipio, "0");
  const TValores& V = N.Servico.Valores;
  // TRUE in capitals is not taken as withheld, so the 3.00 in ISSQNCliente does not reach
  // ValorIssRetido.
  EXPECT_EQ(V.IssRetido, TnfseSituacaoTributaria::stNormal);
  EXPECT_DOUBLE_EQ(V.ValorIssRetido, 0);
  // The amounts are derived from the items and the withholdings: 100 + 50 = 150 for the services,
  // PIS 1 plus COFINS 2 = 3 withheld, and 150 - 3 = 147 net.
  EXPECT_DOUBLE_EQ(V.ValorServicos, 150);
  // The rate is the 5 of the second item, not the 2 of the first or of the note. 5 percent of 150
  // gives the ISS of 7.5.
  EXPECT_DOUBLE_EQ(V.Aliquota, 5);
  EXPECT_DOUBLE_EQ(V.ValorIss, 7.5);
  EXPECT_DOUBLE_EQ(V.RetencoesFederais, 3);
  EXPECT_DOUBLE_EQ(V.ValorLiquidoNfse, 147);
  EXPECT_DOUBLE_EQ(V.ValorTotalNotaFiscal, 150);
  EXPECT_EQ(N.Servico.Discriminacao, "Um\r\nDois");
  // Stops the test on failure, because item 1 is read next.
  ASSERT_GE(N.Servico.ItemServico.Count(), 2u);
  EXPECT_EQ(N.Servico.ItemServico.PegaItem(1).Descricao, "Dois");

  // A line 4 without "CPF/CNPJ:" gives neither; "nfdok" in a value makes an NFS-e.
  const TNFSe Sem = Le(NotaRetornada("<TimbreContribuinteLinha4>Inscrição Municipal: 4455"
                                     "</TimbreContribuinteLinha4>"));
  EXPECT_EQ(Sem.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "");
  EXPECT_EQ(Sem.Prestador.IdentificacaoPrestador.CpfCnpj, "");
  // The root here is that of an RPS, so only the text inside the observation can have decided the
  // type.
  Le("<nfd><observacao>nfdok</observacao></nfd>", &Tipo);
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlNFSe);
}

// The password is upper-cased before it is digested, so abc and ABC give the same result, and an
// empty password is digested too. The fixed values check the outside program, whose result is then
// compared with the one in the request. The accented case has no fixed value and shows that
// letters outside ASCII are upper-cased as well.
TEST_F(ProvedorSmarAPD, SenhaResumida) {
  TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
  const struct {
    const char *Senha, *Maiuscula, *Resumo;
  } Casos[] = {{"abc", "ABC", "PAG9uybzWLqyfyZ5JKosmgP8/bg="},
               {"ABC", "ABC", "PAG9uybzWLqyfyZ5JKosmgP8/bg="},
               {"", "", "2jmj7l5rSw0yVb/vlWAYkK/YBwk="},
               {"ação", "AÇÃO", nullptr}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Maiuscula);
    const std::string Externo = ResumoExterno(Caso.Maiuscula);
    // A null Resumo marks the case without a fixed value.
    if (Caso.Resumo) {
      EXPECT_EQ(Externo, Caso.Resumo);
    }
    E.WSSenha = Caso.Senha;
    Respostas("nfdSaida", "<tbnfd/>");
    TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
    // An empty protocol stops the query before it is sent, and no digest would go out.
    Lote.Protocolo = "77";
    Provedor().ConsultaLoteRps();
    // Guards the calls to back() below, which are undefined on an empty list.
    ASSERT_FALSE(Recebidas().empty());
    EXPECT_TRUE(Tem(Recebidas().back().Corpo, "<hashSenha>" + Externo + "</hashSenha>"))
        << Recebidas().back().Corpo;
  }
}

// Sends two notes in one signed batch and follows it through each layer: envelope, escaped batch,
// single notes and signature.
TEST_F(ProvedorSmarAPD, LoteAssinadoEnviadoEscapado) {
  C->Configuracoes().Geral().Salvar = true;
  for (const char* Numero : {"12", "13"}) {
    TNFSe& N = C->NotasFiscais().AdicionaNota().NFSe;
    PreencheNotaSmarAPD(N);
    N.IdentificacaoRps.Numero = Numero;
    // The ampersand shows how often the text is escaped: once in the note's XML and again when the
    // batch becomes text in the envelope.
    N.OutrasInformacoes = "P & Q";
  }
  Respostas("nfdEntrada", "<nfd><recibo><codrecibo>9876</codrecibo><datahora>16/03/2024"
                          "</datahora><Sucesso>S</Sucesso></recibo></nfd>");
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  ASSERT_TRUE(R.Sucesso) << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
  EXPECT_EQ(R.Protocolo, "9876");
  // The receipt's date is written day first, 16/03/2024.
  EXPECT_EQ(R.Data, EncodeDate(2024, 3, 16));

  const TRequisicaoRecebida Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.SoapAction, "");
  const std::string& Corpo = Pedido.Corpo;
  EXPECT_TRUE(Tem(Corpo, "<sil:nfdEntrada xmlns:sil=\"http://namespace.teste/\"><cpfUsuario>"
                         "12345678909</cpfUsuario><hashSenha>" +
                             ResumoExterno("S3NH4") + "</hashSenha><nfd>&lt;tbnfd&gt;"))
      << Corpo;
  EXPECT_TRUE(Tem(Corpo, "P &amp;amp; Q")) << Corpo;
  const TArvoreXml Doc = TArvoreXml::Le(Corpo);
  // Reading the text undoes the outer escaping, which leaves the batch as XML to be parsed again.
  const std::string Lote = Operacao(Doc, "nfdEntrada").FilhoLocal("nfd").Texto();
  const TArvoreXml Tbnfd = TArvoreXml::Le(Lote);
  EXPECT_EQ(Tbnfd.Raiz().NomeLocal(), "tbnfd");
  const std::vector<TElementoXml> Notas = Tbnfd.Raiz().Filhos("nfd");
  ASSERT_EQ(Notas.size(), 2u);
  // The start tag must be bare: an attribute or a namespace declaration on nfd would break this
  // prefix.
  EXPECT_TRUE(Notas[0].XmlExterno().starts_with("<nfd><numeronfd>")) << Notas[0].XmlExterno();
  EXPECT_EQ(Le(Notas[1].XmlExterno()).OutrasInformacoes, "P & Q");
  // The signature sits under the root of the batch, next to the notes.
  ASSERT_TRUE(Tbnfd.Raiz().FilhoLocal("Signature")) << Lote;
  const std::filesystem::path Arquivo = FPasta / "assinado.xml";
  // Binary mode keeps the bytes as they were signed. The temporary stream closes at the end of
  // this statement, so the file is complete before the next program reads it.
  std::ofstream(Arquivo, std::ios::binary) << Lote;
  std::string Saida;
  // An outside verifier checks the signature against the test authority's certificate, so an error
  // shared by the provider's signing and reading code cannot hide.
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--id-attr:ID", "nfd",
                             "--trusted-pem", CertificadosTeste().CA().string(), Arquivo.string()},
                            &Saida),
            0)
      << Saida;

  // Neither the password nor its digest reaches a saved copy or the log.
  const std::string Resumo = ResumoExterno("S3NH4");
  for (const std::string& Texto : Gravados()) {
    EXPECT_FALSE(Tem(Texto, Resumo)) << Texto.substr(0, 300);
    EXPECT_FALSE(Tem(Texto, Senha)) << Texto.substr(0, 300);
  }
  for (const std::string& Linha : Log) {
    EXPECT_FALSE(Tem(Linha, Resumo)) << Linha;
    EXPECT_FALSE(Tem(Linha, Senha)) << Linha;
  }
}

// Checks the cancellation, the batch query and the link query in turn, then the input checks that
// stop each of them before sending.
TEST_F(ProvedorSmarAPD, PedidosDasOutrasOperacoes) {
  // A fixed clock makes the cancellation date predictable. It must be set before the call, and it
  // differs from the issue date below, so the check shows which of the two is sent.
  RelogioNFSe() = [] { return EncodeDate(2024, 5, 2) + EncodeTime(9, 0, 0, 0); };
  Respostas("nfdEntradaCancelar", "<ok/>");
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  Cancela.InfCancelamento().NumeroNFSe = "501";
  Cancela.InfCancelamento().MotivoCancelamento = "Erro & falha";
  Cancela.InfCancelamento().DataEmissaoNFSe = EncodeDate(2024, 3, 1);
  Provedor().CancelaNFSe();
  EXPECT_TRUE(Cancela.Sucesso) << (Cancela.Erros.Count() ? Cancela.Erros.PegaItem(0).Descricao : "");
  std::string Corpo = Recebidas().back().Corpo;
  EXPECT_TRUE(Tem(Corpo, "<sil:nfdEntradaCancelar xmlns:sil=\"http://namespace.teste/\">"
                         "<cpfUsuario>12345678909</cpfUsuario><hashSenha>"))
      << Corpo;
  EXPECT_TRUE(Tem(Corpo, "Erro &amp;amp; falha")) << Corpo;
  TArvoreXml Doc = TArvoreXml::Le(Corpo);
  // The message is text inside the envelope, so it is parsed as a document of its own.
  const TArvoreXml Pedido =
      TArvoreXml::Le(Operacao(Doc, "nfdEntradaCancelar").FilhoLocal("nfd").Texto());
  const TElementoXml Nfd = Pedido.Raiz();
  EXPECT_EQ(Nfd.NomeLocal(), "nfd");
  EXPECT_EQ(Nfd.FilhoLocal("inscricaomunicipalemissor").Texto(), "12345");
  EXPECT_EQ(Nfd.FilhoLocal("numeronf").Texto(), "501");
  EXPECT_EQ(Nfd.FilhoLocal("motivocancelamento").Texto(), "Erro & falha");
  EXPECT_EQ(Nfd.FilhoLocal("datacancelamento").Texto(), "02/05/2024");
  // The cancellation is signed too.
  EXPECT_TRUE(Nfd.FilhoLocal("Signature"));

  Respostas("nfdSaida", "<ok/>");
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  // The ampersand in the protocol is escaped twice in the expected body, once for the receipt's
  // XML and once for the envelope.
  Lote.Protocolo = "9&8";
  Provedor().ConsultaLoteRps();
  Corpo = Recebidas().back().Corpo;
  EXPECT_TRUE(Tem(Corpo, "</hashSenha><inscricaoMunicipal>12.345</inscricaoMunicipal><recibo>"
                         "&lt;recibo&gt;&lt;codrecibo&gt;9&amp;amp;8&lt;/codrecibo&gt;"
                         "&lt;/recibo&gt;</recibo></sil:nfdSaida>"))
      << Corpo;

  Respostas("urlNfd", "<util><urlAutenticidade>https://a.br/?x=1&amp;chave=ABCDEFGHIJKL99"
                      "</urlAutenticidade></util>");
  TNFSeConsultaLinkNFSeResponse& Link = C->WebService().ConsultaLinkNFSe;
  Link.InfConsultaLinkNFSe().NumeroNFSe = "501";
  Link.InfConsultaLinkNFSe().SerieNFSe = "A";
  Provedor().ConsultaLinkNFSe();
  Corpo = Recebidas().back().Corpo;
  EXPECT_TRUE(Tem(Corpo, "<sil:urlNfd xmlns:sil=\"http://namespace.teste/\"><codigoMunicipio>" +
                             std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) +
                             "</codigoMunicipio><numeroNfd>501</numeroNfd><serieNfd>A</serieNfd>"
                             "<inscricaoMunicipal>12345</inscricaoMunicipal></sil:urlNfd>"))
      << Corpo;
  // The link query carries no password digest, unlike the two operations above.
  EXPECT_FALSE(Tem(Corpo, "hashSenha"));
  EXPECT_TRUE(Link.Sucesso);
  // The escaped ampersand in the answer must come back as a plain one in the link.
  EXPECT_EQ(Link.Link, "https://a.br/?x=1&chave=ABCDEFGHIJKL99");
  // The protocol is the first 12 characters after chave=, so the final 99 is cut off.
  EXPECT_EQ(Link.Protocolo, "ABCDEFGHIJKL");

  // The checks before anything is sent.
  const size_t Antes = Recebidas().size();
  Lote.Protocolo.clear();
  Provedor().ConsultaLoteRps();
  // The same response succeeded above, and the repeated calls below also expect a single error, so
  // errors of one call must not carry over to the next.
  ASSERT_EQ(Lote.Erros.Count(), 1u);
  EXPECT_EQ(Lote.Erros.PegaItem(0).Codigo, "X101");
  const struct {
    const char *Numero, *Serie, *Erro;
  } Links[] = {{"", "A", "X108"}, {"501", "", "X112"}};
  for (const auto& Caso : Links) {
    SCOPED_TRACE(Caso.Erro);
    Link.InfConsultaLinkNFSe().NumeroNFSe = Caso.Numero;
    Link.InfConsultaLinkNFSe().SerieNFSe = Caso.Serie;
    Provedor().ConsultaLinkNFSe();
    ASSERT_EQ(Link.Erros.Count(), 1u);
    EXPECT_EQ(Link.Erros.PegaItem(0).Codigo, Caso.Erro);
  }
  // Only the number and the reason are required here: the cancellation above succeeded with no
  // series set.
  const struct {
    const char *Numero, *Motivo, *Erro;
  } Cancelamentos[] = {{"", "m", "X108"}, {"501", "", "X110"}};
  for (const auto& Caso : Cancelamentos) {
    SCOPED_TRACE(Caso.Erro);
    Cancela.InfCancelamento().NumeroNFSe = Caso.Numero;
    Cancela.InfCancelamento().MotivoCancelamento = Caso.Motivo;
    Provedor().CancelaNFSe();
    ASSERT_EQ(Cancela.Erros.Count(), 1u);
    EXPECT_EQ(Cancela.Erros.PegaItem(0).Codigo, Caso.Erro);
  }
  EXPECT_EQ(Recebidas().size(), Antes);
}

// Runs answers that are not plain successes through the sending, the batch query and the link
// query.
TEST_F(ProvedorSmarAPD, RespostasLidas) {
  // Sending: a coded message is an error, which no Sucesso "S" makes a success.
  const struct {
    const char* Nome;
    std::string Retorno;
    bool Sucesso;
    size_t Erros;
  } Envios[] = {
      {"mensagem e S",
       "<Codigo>E1</Codigo><Descricao>Falha</Descricao><nfd><recibo><codrecibo>1</codrecibo>"
       "<Sucesso>S</Sucesso></recibo></nfd>",
       false, 1},
      {"N sem mensagens", "<nfd><recibo><codrecibo>1</codrecibo><Sucesso>N</Sucesso></recibo></nfd>", false, 0},
      {"erro em texto", "<return>Erro: lote invalido</return>", false, 1},
  };
  for (const auto& Caso : Envios) {
    SCOPED_TRACE(Caso.Nome);
    // Leaves a single note in the list for each sending.
    C->NotasFiscais().Clear();
    PreencheNotaSmarAPD(C->NotasFiscais().AdicionaNota().NFSe);
    Respostas("nfdEntrada", Caso.Retorno);
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    ASSERT_EQ(R.Erros.Count(), Caso.Erros);
  }
  // The component's response now holds the result of the last case, the plain text error.
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "Erro: lote invalido");

  // The batch query: a tbnfd without nfdok is skipped, the others load the
  // notes of their RPS numbers.
  C->NotasFiscais().Clear();
  for (const char* Numero : {"12", "13"}) {
    TNFSe& N = C->NotasFiscais().AdicionaNota().NFSe;
    PreencheNotaSmarAPD(N);
    N.IdentificacaoRps.Numero = Numero;
  }
  // The notes come back in the opposite order to the list, 13 before 12. The first note in the
  // list must still receive 601, which shows that they are matched by RPS number and not by
  // position.
  Respostas("nfdSaida", "<tbnfd><semnota/></tbnfd>" +
                            NotaRetornada("<NumeroNota>602</NumeroNota><NumeroRps>13</NumeroRps>") +
                            NotaRetornada("<NumeroNota>601</NumeroNota><NumeroRps>12</NumeroRps>"));
  TNFSeConsultaLoteRpsResponse& Lote = C->WebService().ConsultaLoteRps;
  Lote.Protocolo = "9876";
  Provedor().ConsultaLoteRps();
  EXPECT_TRUE(Lote.Sucesso) << (Lote.Erros.Count() ? Lote.Erros.PegaItem(0).Descricao : "");
  EXPECT_EQ(Lote.Erros.Count(), 0u);
  ASSERT_EQ(C->NotasFiscais().Count(), 2u);
  EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, "601");
  EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, "602");
  EXPECT_EQ(Lote.NumeroNota, "601");
  // An answer without a single tbnfd is an error, unlike a tbnfd that merely holds no note.
  Respostas("nfdSaida", "<nada/>");
  Lote.Protocolo = "9876";
  Provedor().ConsultaLoteRps();
  ASSERT_EQ(Lote.Erros.Count(), 1u);
  EXPECT_EQ(Lote.Erros.PegaItem(0).Codigo, "X203");

  // A link answer without util.
  Respostas("urlNfd", "<nada/>");
  TNFSeConsultaLinkNFSeResponse& Link = C->WebService().ConsultaLinkNFSe;
  Link.InfConsultaLinkNFSe().NumeroNFSe = "501";
  Link.InfConsultaLinkNFSe().SerieNFSe = "A";
  Provedor().ConsultaLinkNFSe();
  ASSERT_EQ(Link.Erros.Count(), 1u);
  EXPECT_EQ(Link.Erros.PegaItem(0).Codigo, "X203");
}

// The query must be refused before a connection is used, so the fake server sees no request.
TEST_F(ProvedorSmarAPD, EnderecoSemHttpsRecusado) {
  ConsultaLoteSemHttps(*C, Falso->Porta());
  EXPECT_TRUE(Recebidas().empty());
}

// Builds a registry of its own, so the result depends only on the two registrations made here.
TEST(RegistroSmarAPD, PerfilPassaNaConferencia) {
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proSmarAPD, {TVersaoNFSe::ve100},
                    FabricaDe<TVEZuNFSeProviderSmarAPD>(&PerfilSmarAPD()));
  // Adds the ABRASF variants to the same registry, so the conference covers both kinds together.
  RegistraSmarAPDAbrasf(Registro);
  // The component is given the registry's address, so the registry is declared first and is
  // destroyed last.
  TVEZuNFSeX C(&Registro);
  // The conference returns its findings as a list. Comparing with an empty list makes gtest print
  // the findings when it fails.
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteSmarAPD
}  // namespace
