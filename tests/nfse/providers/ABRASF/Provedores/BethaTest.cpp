/*
 * Covers the two Betha providers, 1.00 and 2.02, which differ in envelopes, identifiers and
 * namespaces. Most tests select a version with Municipio, render one note through Rps or
 * GeraXmlRps, and look for fragments in the text. The 1.00 requests are tested step by step,
 * without sending: two accessor structs hand out pointers to the provider's preparing and signing
 * methods, and the tests apply them to the selected provider with response objects of their own.
 * Preparing has to come before signing, since signing works on the XmlEnvio that preparing left.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/Provedores/Betha.h"
#include "platform/crypto/AssinaturaXml.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class Betha : public TBancadaABRASF {};

// Gives the test the provider's batch attribute.
struct TAcessoLote : TVEZuNFSeXProvider {
  // A derived class may name a protected member of its base through itself, and the resulting
  // pointer can be applied to a provider that is not a TAcessoLote. The struct is never
  // instantiated.
  static auto Atributo() { return &TAcessoLote::MontaAtributoIdLote; }
};

// Gives the test the steps of the 1.x provider that build and sign requests.
struct TAcessoBetha : TVEZuNFSeProviderBetha {
  // Same technique as TAcessoLote, for the 1.x class. The pointers are applied to a
  // TVEZuNFSeProviderBetha, which is why the tests cast the selected provider first.
  static auto PreparaLote() { return &TAcessoBetha::PreparaEmite; }
  static auto Situacao() { return &TAcessoBetha::PreparaConsultaSituacao; }
  static auto Lote() { return &TAcessoBetha::PreparaConsultaLoteRps; }
  static auto PorRps() { return &TAcessoBetha::PreparaConsultaNFSeporRps; }
  static auto PorNumero() { return &TAcessoBetha::PreparaConsultaNFSe; }
  static auto AssinaLote() { return &TAcessoBetha::AssinaEmite; }
  static auto Cancela() { return &TAcessoBetha::PreparaCancelaNFSe; }
  static auto AssinaCancela() { return &TAcessoBetha::AssinaCancelaNFSe; }
};

const char* const NamespaceBetha = "http://betha.teste/e-nota-contribuinte-ws";

// Returns the text between the first De and the next Ate after it, without either mark. The result
// is empty when one of them is missing.
std::string Entre(const std::string& Texto, const std::string& De, const std::string& Ate) {
  const size_t Inicio = Texto.find(De);
  if (Inicio == std::string::npos) return {};
  const size_t Fim = Texto.find(Ate, Inicio + De.size());
  return Fim == std::string::npos ? std::string() : Texto.substr(Inicio + De.size(), Fim - Inicio - De.size());
}

}  // namespace

TEST_F(Betha, LinhasDoRegistro) {
  // Version 2.01 must give no provider, although 2.02 exists.
  const struct {
    const char* Versao;
    bool Cria;
  } Casos[] = {{"1.00", true}, {"2.02", true}, {"2.01", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("Betha", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}

TEST_F(Betha, EnvelopesEResposta202) {
  using O = TOperacaoNFSe;
  ConfereEnvelopes(
      "Betha", "2.02", "return",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"},
       {O::opGerarNFSe, "GerarNfse", "GerarNfseResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
        "ConsultarNfseServicoPrestadoResposta"},
       {O::opConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado",
        "ConsultarNfseServicoTomadoResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"},
       {O::opSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"}});
}

TEST_F(Betha, CabecalhoNoNamespaceDaBetha202) {
  Municipio("Betha", "2.02");
  EXPECT_EQ(Provedor().PegaConfigMsgDados().DadosCabecalho,
            "<cabecalho versao=\"2.02\" xmlns=\"http://betha.teste/e-nota-contribuinte-ws\">"
            "<versaoDados>2.02</versaoDados></cabecalho>");
}

TEST_F(Betha, RegrasPorNota202) {
  Municipio("Betha", "2.02");
  // The country code is written for city 9999999 and left out for 3550308. The party responsible
  // for withholding is set on each note, but appears only in the third case, where IssRetido is
  // stRetencao.
  const struct {
    const char* Cidade;
    TnfseSituacaoTributaria Retido;
    bool CodigoPais, Responsavel;
  } Casos[] = {
      {"9999999", TnfseSituacaoTributaria::stNormal, true, false},
      {"3550308", TnfseSituacaoTributaria::stNormal, false, false},
      {"3550308", TnfseSituacaoTributaria::stRetencao, false, true},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::string(Caso.Cidade) + (Caso.Responsavel ? " retido" : ""));
    // The notes pile up in the component over the loop, which does no harm because Rps renders
    // just the one passed to it.
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Tomador.Endereco.CodigoMunicipio = Caso.Cidade;
    Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
    Nota.NFSe.Servico.Valores.IssRetido = Caso.Retido;
    Nota.NFSe.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_EQ(Xml.find("<CodigoPais>1058</CodigoPais>") != std::string::npos, Caso.CodigoPais)
        << Xml;
    EXPECT_EQ(Xml.find("<ResponsavelRetencao>") != std::string::npos, Caso.Responsavel) << Xml;
  }
}

TEST_F(Betha, Identificadores202) {
  Municipio("Betha", "2.02");
  TNotaFiscal& Nota = NovaNota();
  // The hyphen is dropped: 12-3 gives the Id rps123, with no series after the digits.
  Nota.NFSe.IdentificacaoRps.Numero = "12-3";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<InfDeclaracaoPrestacaoServico Id=\"rps123\">"), std::string::npos) << Xml;
  // The attribute comes with its leading space, ready to be joined to an element name. Once the
  // identifier name is cleared below, the result is fully empty, without even that space.
  EXPECT_EQ((Provedor().*TAcessoLote::Atributo())("15"), " Id=\"lote15\"");
  Provedor().PegaConfigGeral().Identificador.clear();
  EXPECT_EQ((Provedor().*TAcessoLote::Atributo())("15"), "");
}

TEST_F(Betha, EComercialDaRespostaViraQuebra202) {
  Municipio("Betha", "2.02");
  Responde([](TOperacaoNFSe) {
    // The answer is escaped inside return. Unescaping it once leaves a bare ampersand between A
    // and B, which is not valid XML text.
    return std::string("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                       "<RecepcionarLoteRpsResponse><return>&lt;EnviarLoteRpsResposta&gt;&lt;x&gt;"
                       "A &amp; B&lt;/x&gt;&lt;/EnviarLoteRpsResposta&gt;</return>"
                       "</RecepcionarLoteRpsResponse></s:Body></s:Envelope>");
  });
  const auto W = ServicoWeb(TOperacaoNFSe::opRecepcionar);
  // The ampersand must come back as the four characters backslash, s, backslash, n. The doubled
  // backslashes in the literal stand for single ones, so no real line break is meant.
  EXPECT_EQ(Chama(*W, TOperacaoNFSe::opRecepcionar, "", "<m/>"),
            "<EnviarLoteRpsResposta><x>A \\s\\n B</x></EnviarLoteRpsResposta>");
}

TEST_F(Betha, EnvelopesEResposta100) {
  using O = TOperacaoNFSe;
  // The empty third argument goes with 1.00 answers standing directly in the SOAP body, as in the
  // next test, where 2.02 wraps them in return.
  ConfereEnvelopes(
      "Betha", "1.00", "",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
}

TEST_F(Betha, EComercialDaRespostaViraQuebra100) {
  Municipio("Betha", "1.00");
  Responde([](TOperacaoNFSe) {
    // Unlike 2.02, the answer is not escaped, so the ampersand arrives as an ordinary entity. The
    // result must be the same replacement text.
    return std::string("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                       "<EnviarLoteRpsResposta><x>A &amp; B</x></EnviarLoteRpsResposta>"
                       "</s:Body></s:Envelope>");
  });
  const auto W = ServicoWeb(TOperacaoNFSe::opRecepcionar);
  EXPECT_EQ(Chama(*W, TOperacaoNFSe::opRecepcionar, "", "<m/>"),
            "<EnviarLoteRpsResposta><x>A \\s\\n B</x></EnviarLoteRpsResposta>");
}

TEST_F(Betha, CondicaoPagamento) {
  Municipio("Betha", "1.00");
  using C = TnfseCondicaoPagamento;
  // The writer knows two outcomes here. Deferred payment with instalments is written as A_PRAZO
  // with its list; deferred payment with none, or a credit card even with three, becomes A_VISTA
  // without quantity or list. Eleven instalments exceed the maximum of ten.
  const struct {
    C Condicao;
    int QtdParcela, Parcelas;
    std::string Esperado;
    bool Alerta;
  } Casos[] = {
      {C::cpAPrazo, 0, 0, "<CondicaoPagamento><Condicao>A_VISTA</Condicao></CondicaoPagamento>",
       false},
      {C::cpCartaoCredito, 3, 3,
       "<CondicaoPagamento><Condicao>A_VISTA</Condicao></CondicaoPagamento>", false},
      {C::cpAPrazo, 2, 2,
       "<CondicaoPagamento><Condicao>A_PRAZO</Condicao><QtdParcela>2</QtdParcela>"
       "<Parcelas><Parcela>1</Parcela><DataVencimento>05/04/2024</DataVencimento>"
       "<Valor>50.00</Valor></Parcelas>"
       "<Parcelas><Parcela>2</Parcela><DataVencimento>06/04/2024</DataVencimento>"
       "<Valor>50.00</Valor></Parcelas></CondicaoPagamento>",
       false},
      {C::cpAPrazo, 11, 11, "<QtdParcela>11</QtdParcela>", true},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::to_string(static_cast<int>(Caso.Condicao)) + " " +
                 std::to_string(Caso.QtdParcela));
    TNotaFiscal& Nota = NovaNota();
    TCondicaoPagamento& Cp = Nota.NFSe.CondicaoPagamento;
    Cp.Condicao = Caso.Condicao;
    Cp.QtdParcela = Caso.QtdParcela;
    for (int I = 1; I <= Caso.Parcelas; ++I) {
      TParcelasCollectionItem& Item = Cp.Parcelas.AdicionaItem();
      Item.Parcela = std::to_string(I);
      // Instalment 1 falls due on 5 April 2024 and instalment 2 on the 6th, expected in the XML as
      // day, month and year: 05/04/2024 and 06/04/2024.
      Item.DataVencimento = EncodeDate(2024, 4, 4 + I);
      Item.Valor = 50;
    }
    std::string Xml, Alertas;
    // Must return true for the eleven instalments as well: going over the maximum adds an alert
    // and does not stop the writing.
    EXPECT_TRUE(Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas)) << Alertas;
    EXPECT_NE(Xml.find(Caso.Esperado), std::string::npos) << Xml;
    // 29 is the length of the two closing tags together and 9 that of the InfRps one, so both
    // sides give the position where InfRps ends. They agree only if the payment condition is the
    // last thing inside it.
    EXPECT_EQ(Xml.rfind("</CondicaoPagamento></InfRps>") + 29, Xml.find("</InfRps>") + 9) << Xml;
    // Counts the Parcelas elements, one for each instalment. All eleven are expected in the last
    // case, not ten.
    size_t Parcelas = 0;
    for (size_t P = Xml.find("<Parcelas>"); P != std::string::npos; P = Xml.find("<Parcelas>", P + 1))
      ++Parcelas;
    // The expected fragment decides the count: zero for A_VISTA, whatever the note holds,
    // otherwise as many as were added.
    const bool AVista = Caso.Esperado.find("A_VISTA") != std::string::npos;
    EXPECT_EQ(Parcelas, AVista ? 0u : static_cast<size_t>(Caso.Parcelas));
    EXPECT_EQ(Alertas.find("Número de ocorrências maior que o máximo permitido - Máximo 10") !=
                  std::string::npos,
              Caso.Alerta)
        << Alertas;
  }
}

TEST_F(Betha, CodigosDaCondicaoLidosEDevolvidos) {
  Municipio("Betha", "1.00");
  const struct {
    const char* Codigo;
    TnfseCondicaoPagamento Lido;
  } Casos[] = {{"CARTAO_DEBITO", TnfseCondicaoPagamento::cpCartaoDebito},
               {"CARTAO_CREDITO", TnfseCondicaoPagamento::cpCartaoCredito},
               {"NA_APRESENTACAO", TnfseCondicaoPagamento::cpNaApresentacao},
               {"DESCONHECIDO", TnfseCondicaoPagamento::cpAVista}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Codigo);
    TNotaFiscal& Nota = NovaNota();
    // The note is written as deferred payment and its code swapped in the text afterwards, because
    // the writer itself turns a credit card condition into A_VISTA and drops the instalments.
    Nota.NFSe.CondicaoPagamento.Condicao = TnfseCondicaoPagamento::cpAPrazo;
    Nota.NFSe.CondicaoPagamento.QtdParcela = 1;
    TParcelasCollectionItem& Item = Nota.NFSe.CondicaoPagamento.Parcelas.AdicionaItem();
    Item.Parcela = "1";
    Item.DataVencimento = EncodeDate(2024, 12, 31);
    Item.Valor = 12.5;
    std::string Xml = Rps(Nota.NFSe);
    const size_t P = Xml.find("A_PRAZO");
    ASSERT_NE(P, std::string::npos) << Xml;
    // 7 is the length of A_PRAZO. The replacement may be longer or shorter, as the text is then
    // read afresh.
    Xml.replace(P, 7, Caso.Codigo);
    TNFSe Lida;
    std::string XmlLido;
    TTipoXmlNFSe Tipo{};
    ASSERT_TRUE(Provedor().LeXmlNota(Xml, Lida, XmlLido, Tipo)) << Xml;
    const TCondicaoPagamento& Cp = Lida.CondicaoPagamento;
    // An unknown code is read as cpAVista and not rejected. The quantity and the instalment must
    // be read all the same, whichever code stands there.
    EXPECT_EQ(Cp.Condicao, Caso.Lido);
    EXPECT_EQ(Cp.QtdParcela, 1);
    ASSERT_EQ(Cp.Parcelas.Count(), 1u);
    EXPECT_EQ(Cp.Parcelas.PegaItem(0).Parcela, "1");
    EXPECT_EQ(Cp.Parcelas.PegaItem(0).DataVencimento, EncodeDate(2024, 12, 31));
    EXPECT_DOUBLE_EQ(Cp.Parcelas.PegaItem(0).Valor, 12.5);
    // DESCONHECIDO has no value of its own to be turned back into, so the return trip is checked
    // just for the known codes.
    if (Caso.Lido == TnfseCondicaoPagamento::cpAVista) continue;
    EXPECT_EQ(Provedor().CodificaCondicaoPagamento(Cp.Condicao), Caso.Codigo);
  }
}

TEST_F(Betha, EscritorDoRps100) {
  Municipio("Betha", "1.00");
  // A zero rate is written when the issuer opts for Simples Nacional and left out when it does
  // not; a rate of 0.02 is written in the latter case too.
  const struct {
    TnfseSimNao Simples;
    double Aliquota;
    bool ComAliquota;
  } Casos[] = {{TnfseSimNao::snSim, 0, true},
               {TnfseSimNao::snNao, 0, false},
               {TnfseSimNao::snNao, 0.02, true}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(std::to_string(Caso.Aliquota) + (Caso.Simples == TnfseSimNao::snSim ? " simples" : ""));
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.OptanteSimplesNacional = Caso.Simples;
    Nota.NFSe.Servico.Valores.Aliquota = Caso.Aliquota;
    Nota.NFSe.Servico.Valores.ValorIss = 2;
    Nota.NFSe.Servico.Valores.ValorIssRetido = 3;
    Nota.NFSe.Servico.Valores.ValorLiquidoNfse = 97;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_EQ(Xml.find("<Aliquota>") != std::string::npos, Caso.ComAliquota) << Xml;
    // The withheld tax must come right after the net value. The check below rules out the other
    // place, next to ValorIss.
    EXPECT_NE(Xml.find("</ValorLiquidoNfse><ValorIssRetido>3.00</ValorIssRetido>"),
              std::string::npos)
        << Xml;
    EXPECT_EQ(Xml.find("</ValorIss><ValorIssRetido>"), std::string::npos) << Xml;
    EXPECT_NE(Xml.find("<ItemListaServico>0101</ItemListaServico>"), std::string::npos) << Xml;
    // The Rps element must not declare a namespace of its own.
    EXPECT_EQ(Xml.find("<Rps xmlns"), std::string::npos) << Xml;
  }
}

TEST_F(Betha, RequisicoesEmNs3) {
  Municipio("Betha", "1.00");
  // Throws std::bad_cast if 1.00 gave another class, which fails the test before a member pointer
  // is applied to the wrong object.
  auto& P = dynamic_cast<TVEZuNFSeProviderBetha&>(Provedor());
  NovaNota();
  // These responses are local and not the component's, so the batch number and the limit of notes
  // have to be filled in by hand.
  TNFSeEmiteResponse Emite;
  Emite.NumeroLote = "1";
  Emite.MaxRps = 50;
  TNFSeConsultaSituacaoResponse Situacao;
  Situacao.Protocolo = "99";
  TNFSeConsultaLoteRpsResponse Lote;
  Lote.Protocolo = "99";
  TNFSeConsultaNFSeporRpsResponse PorRps;
  PorRps.NumeroRps = "123";
  PorRps.SerieRps = "A";
  TNFSeConsultaNFSeResponse NFSe;
  NFSe.InfConsultaNFSe().NumeroIniNFSe = "5";
  const struct {
    const char* Elemento;
    std::function<void()> Prepara;
    // Refers to the same object that the lambda beside it fills, so the checks in the loop read
    // the result once Prepara has run.
    TNFSeWebserviceResponse& Resposta;
  } Casos[] = {
      {"EnviarLoteRpsEnvio", [&] { (P.*TAcessoBetha::PreparaLote())(Emite); }, Emite},
      {"ConsultarSituacaoLoteRpsEnvio", [&] { (P.*TAcessoBetha::Situacao())(Situacao); },
       Situacao},
      {"ConsultarLoteRpsEnvio", [&] { (P.*TAcessoBetha::Lote())(Lote); }, Lote},
      {"ConsultarNfsePorRpsEnvio", [&] { (P.*TAcessoBetha::PorRps())(PorRps); }, PorRps},
      {"ConsultarNfseEnvio", [&] { (P.*TAcessoBetha::PorNumero())(NFSe); }, NFSe},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Elemento);
    Caso.Prepara();
    ASSERT_EQ(Caso.Resposta.Erros.Count(), 0u) << Caso.Resposta.Erros.PegaItem(0).Descricao;
    const std::string Abertura =
        std::string("<ns3:") + Caso.Elemento + " xmlns:ns3=\"" + NamespaceBetha + "\">";
    const std::string& Xml = Caso.Resposta.XmlEnvio;
    EXPECT_EQ(Xml.rfind(Abertura, 0), 0u) << Xml;
    // 7 covers the characters around the name in the closing tag. For ConsultarNfseEnvio, 18
    // letters long, the last 25 characters are compared.
    EXPECT_EQ(Xml.substr(Xml.size() - (std::string(Caso.Elemento).size() + 7)),
              std::string("</ns3:") + Caso.Elemento + ">")
        << Xml;
    // Past the opening tag, the first ns3: must be the one in the last closing tag, where adding 2
    // skips the bracket and slash. An inner element with the prefix would be found earlier and
    // break the equality.
    EXPECT_EQ(Xml.find("ns3:", Abertura.size()), Xml.rfind("</ns3:") + 2) << Xml;
    EXPECT_EQ(Xml.find(std::string("xmlns=\"") + NamespaceBetha), std::string::npos) << Xml;
    // The prefix has to be ns3 again after each step, as the next case uses the same provider.
    EXPECT_EQ(P.PegaConfigMsgDados().Prefixo, "ns3");
  }
}

// One provider object prepares and signs a batch and then a cancellation, so state left behind by
// the first, such as the prefix, would show in the second.
TEST_F(Betha, EmissaoECancelamentoNoMesmoProvedor) {
  Municipio("Betha", "1.00");
  auto& P = dynamic_cast<TVEZuNFSeProviderBetha&>(Provedor());
  NovaNota();
  TNFSeEmiteResponse Emite;
  Emite.NumeroLote = "1";
  Emite.MaxRps = 50;
  (P.*TAcessoBetha::PreparaLote())(Emite);
  ASSERT_EQ(P.PegaConfigMsgDados().Prefixo, "ns3");
  (P.*TAcessoBetha::AssinaLote())(Emite);
  ASSERT_EQ(Emite.Erros.Count(), 0u) << Emite.Erros.PegaItem(0).Descricao;
  // The signature must be the last child of the root, just before its prefixed closing tag.
  EXPECT_NE(Emite.XmlEnvio.find("</Signature></ns3:EnviarLoteRpsEnvio>"), std::string::npos)
      << Emite.XmlEnvio;

  TNFSeCancelaNFSeResponse Cancela;
  Cancela.InfCancelamento().NumeroNFSe = "77";
  Cancela.InfCancelamento().CodigoCancelamento = "1";
  (P.*TAcessoBetha::Cancela())(Cancela);
  ASSERT_EQ(Cancela.Erros.Count(), 0u) << Cancela.Erros.PegaItem(0).Descricao;
  // Until it is signed, the cancellation is a bare Pedido, with no envelope or prefix around it.
  EXPECT_EQ(Cancela.XmlEnvio.rfind("<Pedido>", 0), 0u) << Cancela.XmlEnvio;
  (P.*TAcessoBetha::AssinaCancela())(Cancela);
  ASSERT_EQ(Cancela.Erros.Count(), 0u) << Cancela.Erros.PegaItem(0).Descricao;
  // Signing is what adds this envelope: the ns3 root is expected only after AssinaCancela has run.
  const std::string Abertura =
      std::string("<ns3:CancelarNfseEnvio xmlns:ns3=\"") + NamespaceBetha + "\">";
  const std::string& Xml = Cancela.XmlEnvio;
  EXPECT_EQ(Xml.rfind(Abertura, 0), 0u) << Xml;
  // Takes Pedido out of the envelope. If either tag of the envelope were missing, the result would
  // be empty and the next check would fail.
  const std::string Pedido = Entre(Xml, Abertura, "</ns3:CancelarNfseEnvio>");
  EXPECT_EQ(Pedido.rfind("<Pedido>", 0), 0u) << Xml;
  EXPECT_NE(Pedido.find("<Signature"), std::string::npos) << Xml;
  std::string Motivo;
  // The signature is verified over Pedido alone, in the form it had before the envelope was added.
  // Motivo receives the reason, printed if the check fails.
  EXPECT_TRUE(VerificaAssinaturaXml(Pedido, P.PegaConfigGeral().Identificador, Motivo))
      << Motivo << "\n" << Pedido;
  // The cancellation must also leave the prefix as it found it, so that a later request still
  // opens in ns3.
  EXPECT_EQ(P.PegaConfigMsgDados().Prefixo, "ns3");
}
