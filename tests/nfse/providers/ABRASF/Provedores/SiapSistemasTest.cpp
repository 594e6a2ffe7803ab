/*
 * Checks the SiapSistemas provider for version 2.03: its envelopes with and without a city alias,
 * the batch it builds, and the fields of a single RPS. The envelope tests go through the web
 * service and look at the request the bench received, whereas the batch test calls the preparation
 * step directly and reads XmlEnvio. Municipio has to run first in each test, as it selects the
 * provider that the later calls use.
 */
#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {
namespace TesteSiapSistemas {

using O = TOperacaoNFSe;

class SiapSistemas : public TBancadaABRASF {};

// Opens the preparation step to the test. A protected member can only be named through a derived
// class, but the pointer obtained has the type of the class that declares it, so it can be applied
// to the provider returned by Provedor().
struct TAcesso : TVEZuNFSeXProvider {
  static auto PreparaLote() { return &TAcesso::PreparaEmite; }
};

TEST_F(SiapSistemas, EnvelopesSemAlias) {
  ConfereEnvelopes(
      "SiapSistemas", "2.03", "",
      {{O::opRecepcionar, "RecepcionarLoteRps.Execute", "Enviarloterpsresposta"},
       {O::opRecepcionarSincrono, "RecepcionarLoteRpsSincrono.Execute",
        "Enviarloterpssincronoresposta"},
       {O::opGerarNFSe, "GerarNfse.Execute", "Gerarnfseresposta"},
       {O::opConsultarLote, "ConsultarLoteRps.Execute", "Consultarloterpsresposta"},
       {O::opCancelarNFSe, "CancelarNfse.Execute", "Cancelarnfseresposta"}});
}

// The alias of the municipality names the namespace and the actions, escaped
// in the declaration; the answer is read under its lower-case element.
TEST_F(SiapSistemas, AliasDaCidadeERespostaMinuscula) {
  // The quote in the alias tells the two uses apart: the action carries it as it is, cid"ade,
  // while the xmlns attribute needs cid&quot;ade, or the quote would end the value early.
  Municipio("SiapSistemas", "2.03", false, true, "AliasCidade:cid\"ade");
  Responde([](TOperacaoNFSe) {
    return "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<x><Gerarnfseresposta><ok/></Gerarnfseresposta></x></s:Body></s:Envelope>";
  });
  const auto W = ServicoWeb(O::opGerarNFSe);
  EXPECT_EQ(Chama(*W, O::opGerarNFSe, Provedor().PegaConfigMsgDados().DadosCabecalho, "<m/>"),
            "<Gerarnfseresposta><ok/></Gerarnfseresposta>");
  const TRequisicaoRecebida Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.SoapAction, "cid\"adeRPSaction/AGERARNFSE.Execute");
  EXPECT_NE(Pedido.Corpo.find("xmlns:nfse=\"cid&quot;adeRPS\""), std::string::npos)
      << Pedido.Corpo;
  EXPECT_NE(Pedido.Corpo.find("<nfse:GerarNfse.Execute><nfse:Cabecalho xmlns=\""
                              "http://www.abrasf.org.br/nfse.xsd\"><Versao>1.0</Versao>"
                              "<versaoDados>2.03</versaoDados></nfse:Cabecalho><m/>"
                              "</nfse:GerarNfse.Execute>"),
            std::string::npos)
      << Pedido.Corpo;
}

// The batch without attributes on LoteRps, the emitter's document inside
// "Cnpj", the identifier and version closing it.
TEST_F(SiapSistemas, LoteProprio) {
  // Fourteen digits give an inner Cnpj. The formatted CPF loses its dots and hyphen and, with
  // eleven digits, gives an inner Cpf. The outer element is Cnpj in both rows.
  const struct {
    const char* Documento;
    const char* Tag;
  } Casos[] = {{"11222333000181", "<Cnpj><Cnpj>11222333000181</Cnpj></Cnpj>"},
               {"123.456.789-09", "<Cnpj><Cpf>12345678909</Cpf></Cnpj>"}};
  for (const auto& Caso : Casos) {
    for (const TModoEnvioNFSe Modo :
         {TModoEnvioNFSe::envLoteAssincrono, TModoEnvioNFSe::envLoteSincrono}) {
      SCOPED_TRACE(std::string(Caso.Documento) + " " + std::to_string(static_cast<int>(Modo)));
      Municipio("SiapSistemas", "2.03");
      C->Configuracoes().Geral().Emitente.CNPJ = Caso.Documento;
      // The list is emptied before the new note so that QuantidadeRps is 1 in every pass.
      C->NotasFiscais().Clear();
      NovaNota();
      TNFSeEmiteResponse R;
      R.ModoEnvio = Modo;
      R.NumeroLote = "15";
      R.MaxRps = 50;
      (Provedor().*TAcesso::PreparaLote())(R);
      ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
      const std::string Raiz = Modo == TModoEnvioNFSe::envLoteAssincrono
                                   ? "nfse:Enviarloterpsenvio"
                                   : "nfse:Enviarloterpssincronoenvio";
      // A search backwards from position 0 can only match at the start, so this checks the
      // beginning of the message: no attribute on LoteRps, and the number 15 as set above.
      EXPECT_EQ(R.XmlEnvio.rfind("<" + Raiz + " xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                                 "<LoteRps><NumeroLote>15</NumeroLote>" + Caso.Tag +
                                     "<InscricaoMunicipal>12345</InscricaoMunicipal>"
                                     "<QuantidadeRps>1</QuantidadeRps><ListaRps><Rps>",
                                 0),
                0u)
          << R.XmlEnvio;
      // The same batch number returns in the Id, Lote_15, now after the list. The version written
      // there is 2.00 although the municipality uses 2.03.
      const std::string Fim = "</Rps></ListaRps><Id>Lote_15</Id><Versao>2.00</Versao></LoteRps></" +
                              Raiz + ">";
      EXPECT_EQ(R.XmlEnvio.substr(R.XmlEnvio.size() - Fim.size()), Fim) << R.XmlEnvio;
      // Only the text before ListaRps is searched, so a Prestador inside the RPS itself does not
      // matter.
      EXPECT_EQ(R.XmlEnvio.substr(0, R.XmlEnvio.find("<ListaRps>")).find("Prestador"),
                std::string::npos);
    }
  }
}

TEST_F(SiapSistemas, Rps) {
  Municipio("SiapSistemas", "2.03");
  TNotaFiscal& Nota = NovaNota();
  // Both fields are filled in on purpose: their absence from the XML then shows that the provider
  // leaves them out, not that they were empty.
  Nota.NFSe.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retEstimativa;
  Nota.NFSe.Servico.CodigoPais = 1058;
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<Id>"), std::string::npos) << Xml;
  EXPECT_NE(Xml.find("<TomadorServico>"), std::string::npos) << Xml;
  EXPECT_EQ(Xml.find("RegimeEspecialTributacao"), std::string::npos) << Xml;
  EXPECT_EQ(Xml.find("CodigoPais"), std::string::npos) << Xml;
  EXPECT_FALSE(Provedor().PegaConfigSchemas().Validar);
}

}  // namespace TesteSiapSistemas
}  // namespace
