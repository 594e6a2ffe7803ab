#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/Provedores/ISSNet.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

class ISSNet : public TBancadaABRASF {};

// Gives the test the provider's request steps.
struct TAcessoISSNet : TVEZuNFSeProviderISSNet {
  static auto Valida() { return &TAcessoISSNet::ValidaSchema; }
  static auto Cancela() { return &TAcessoISSNet::PreparaCancelaNFSe; }
  static auto Assina() { return &TAcessoISSNet::AssinaCancelaNFSe; }
};

const std::string Base = "http://issnet.teste/webserviceabrasf/vsd";

size_t Ocorrencias(const std::string& Texto, const std::string& Trecho) {
  size_t N = 0;
  for (size_t P = Texto.find(Trecho); P != std::string::npos; P = Texto.find(Trecho, P + 1)) ++N;
  return N;
}

}  // namespace

TEST_F(ISSNet, LinhasDoRegistro) {
  const struct {
    const char* Versao;
    bool Cria;
  } Casos[] = {{"1.00", true}, {"2.03", false}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Versao);
    Municipio("ISSNet", Caso.Versao);
    EXPECT_EQ(C->Provider() != nullptr, Caso.Cria);
  }
}

TEST_F(ISSNet, EnvelopesEResposta) {
  using O = TOperacaoNFSe;
  ConfereEnvelopes(
      "ISSNet", "1.00", "{Op}Result",
      {{O::opRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"},
       {O::opConsultarSituacao, "ConsultaSituacaoLoteRPS", "ConsultarSituacaoLoteRpsResposta"},
       {O::opConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"},
       {O::opConsultarNFSeRps, "ConsultarNFSePorRPS", "ConsultarNfseRpsResposta"},
       {O::opConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"},
       {O::opCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"}});
}

TEST_F(ISSNet, CpfCnpjDaIdentificacao) {
  const struct {
    const char* Nome;
    std::string Antes, Depois;
  } Casos[] = {
      {"cnpj e inscrição", "<a><tc:Cnpj>1</tc:Cnpj><tc:InscricaoMunicipal>2</tc:InscricaoMunicipal>"
                           "</a>",
       "<a><tc:CpfCnpj><tc:Cnpj>1</tc:Cnpj></tc:CpfCnpj><tc:InscricaoMunicipal>2"
       "</tc:InscricaoMunicipal></a>"},
      {"cpf sem inscrição", "<a><tc:Cpf>1</tc:Cpf><b/><tc:Cnpj>3</tc:Cnpj></a>",
       "<a><tc:CpfCnpj><tc:Cpf>1</tc:Cpf></tc:CpfCnpj><b/><tc:Cnpj>3</tc:Cnpj></a>"},
      {"já no grupo", "<a><tc:CpfCnpj><tc:Cnpj>1</tc:Cnpj></tc:CpfCnpj></a>",
       "<a><tc:CpfCnpj><tc:Cnpj>1</tc:Cnpj></tc:CpfCnpj></a>"},
      {"do RPS", "<a><tc:Rps><tc:Cnpj>1</tc:Cnpj></tc:Rps></a>",
       "<a><tc:Rps><tc:Cnpj>1</tc:Cnpj></tc:Rps></a>"},
      {"sem documento", "<a><b/></a>", "<a><b/></a>"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    EXPECT_EQ(EnvolveCpfCnpjISSNet(Caso.Antes), Caso.Depois);
  }
}

// The batch reaches validation with the batch's own document wrapped and
// the RPS's untouched.
TEST_F(ISSNet, LoteComCpfCnpjAntesDaValidacao) {
  Municipio("ISSNet", "1.00");
  NovaNota();
  TNFSeEmiteResponse& R = C->WebService().GerarLote;
  R.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  R.NumeroLote = "15";
  C->ProvedorSelecionado().GeraLote();
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // The batch's own document in the group; the RPS's provider and taker
  // were already written in theirs.
  EXPECT_NE(R.XmlEnvio.find("</tc:NumeroLote><tc:CpfCnpj><tc:Cnpj>11222333000181</tc:Cnpj>"
                            "</tc:CpfCnpj><tc:InscricaoMunicipal>12345"),
            std::string::npos)
      << R.XmlEnvio;
  EXPECT_EQ(Ocorrencias(R.XmlEnvio, "<tc:CpfCnpj>"), 3u);
  EXPECT_NE(R.XmlEnvio.find("<tc:Prestador><tc:CpfCnpj><tc:Cnpj>11222333000181</tc:Cnpj>"
                            "</tc:CpfCnpj><tc:InscricaoMunicipal>"),
            std::string::npos)
      << R.XmlEnvio;
  const std::string Validado = R.XmlEnvio;
  auto& P = dynamic_cast<TVEZuNFSeProviderISSNet&>(Provedor());
  (P.*TAcessoISSNet::Valida())(R, TOperacaoNFSe::opRecepcionar);
  EXPECT_EQ(R.XmlEnvio, Validado);
}

TEST_F(ISSNet, CancelamentoSobP1) {
  Municipio("ISSNet", "1.00");
  auto& P = dynamic_cast<TVEZuNFSeProviderISSNet&>(Provedor());
  TNFSeCancelaNFSeResponse R;
  R.InfCancelamento().NumeroNFSe = "77";
  R.InfCancelamento().CodigoCancelamento = "1";
  (P.*TAcessoISSNet::Cancela())(R);
  (P.*TAcessoISSNet::Assina())(R);
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  // The signature covers the "Pedido" as signed, before it is wrapped.
  const std::filesystem::path Arquivo = FPasta / "cancelamento.xml";
  std::ofstream(Arquivo, std::ios::binary) << R.XmlEnvio;
  std::string Saida;
  EXPECT_EQ(ExecutaPrograma({"/usr/bin/xmlsec1", "--verify", "--trusted-pem",
                             CertificadosTeste().CA().string(), Arquivo.string()},
                            &Saida),
            0)
      << Saida;
  const std::string Assinado = R.XmlEnvio;
  (P.*TAcessoISSNet::Valida())(R, TOperacaoNFSe::opCancelarNFSe);
  ASSERT_EQ(R.Erros.Count(), 0u) << R.Erros.PegaItem(0).Descricao;
  EXPECT_EQ(R.Alertas.Count(), 0u);
  const std::string Declaracoes = " xmlns:ts=\"" + Base + "/tipos_simples.xsd\" xmlns:tc=\"" +
                                  Base + "/tipos_complexos.xsd\" xmlns:p1=\"" + Base +
                                  "/servico_cancelar_nfse_envio.xsd\"";
  EXPECT_EQ(P.NamespacesCancelamento(), Declaracoes);
  const std::string Inicio = "<p1:CancelarNfseEnvio" + Declaracoes +
                             "><Pedido><tc:InfPedidoCancelamento><tc:IdentificacaoNfse>"
                             "<tc:Numero>77</tc:Numero><tc:Cnpj>11222333000181</tc:Cnpj>"
                             "<tc:InscricaoMunicipal>12345</tc:InscricaoMunicipal>"
                             "<tc:CodigoMunicipio>" +
                             std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) +
                             "</tc:CodigoMunicipio></tc:IdentificacaoNfse><tc:CodigoCancelamento>"
                             "1</tc:CodigoCancelamento></tc:InfPedidoCancelamento>";
  EXPECT_EQ(R.XmlEnvio.rfind(Inicio, 0), 0u) << R.XmlEnvio;
  EXPECT_EQ(R.XmlEnvio, "<p1:CancelarNfseEnvio" + Declaracoes + ">" +
                           Assinado.substr(0, 7) + Assinado.substr(7 + Declaracoes.size()) +
                           "</p1:CancelarNfseEnvio>");
}

TEST_F(ISSNet, AliquotaPorParametro) {
  const struct {
    const char* Params;
    const char* Aliquota;
  } Casos[] = {{"", "<tc:Aliquota>0.05"}, {"NaoDividir100:1", "<tc:Aliquota>5"}};
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Params);
    Municipio("ISSNet", "1.00", false, true, Caso.Params);
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.Valores.Aliquota = 5;
    const std::string Xml = Rps(Nota.NFSe);
    EXPECT_NE(Xml.find(Caso.Aliquota), std::string::npos) << Xml;
  }
}

TEST_F(ISSNet, EnderecosDoServicoEDoTomador) {
  const struct {
    const char *Nome, *MunicipioServico, *MunicipioTomador, *UF;
    std::string Servico, Tomador;
    bool Alerta;
  } Casos[] = {
      {"no país", "3550308", "3550308", "SP",
       "<tc:MunicipioPrestacaoServico>3550308</tc:MunicipioPrestacaoServico></tc:Servico>",
       "<tc:Cidade>3550308</tc:Cidade><tc:Estado>SP</tc:Estado><tc:Cep>", false},
      {"no exterior, sem município do serviço", "", "9999999", "EX",
       "<tc:MunicipioPrestacaoServico/></tc:Servico>",
       "<tc:Cidade>9999999</tc:Cidade><tc:Estado>EX</tc:Estado><tc:Cep>", true},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    Municipio("ISSNet", "1.00");
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.Servico.CodigoMunicipio = Caso.MunicipioServico;
    Nota.NFSe.Tomador.Endereco.CodigoMunicipio = Caso.MunicipioTomador;
    Nota.NFSe.Tomador.Endereco.UF = Caso.UF;
    Nota.NFSe.Tomador.Endereco.CodigoPais = 1058;
    std::string Xml, Alertas;
    Provedor().GeraXmlRps(Nota.NFSe, Xml, Alertas);
    EXPECT_NE(Xml.find(Caso.Servico), std::string::npos) << Xml;
    EXPECT_NE(Xml.find(Caso.Tomador), std::string::npos) << Xml;
    EXPECT_EQ(Xml.find("CodigoPais"), std::string::npos) << Xml;
    EXPECT_EQ(Xml.find("<tc:CodigoMunicipio>"), std::string::npos) << Xml;
    EXPECT_EQ(Alertas.find("Nenhum valor informado") != std::string::npos, Caso.Alerta)
        << Alertas;
  }
}

TEST_F(ISSNet, RespostaSemPrefixosNemQuebras) {
  Municipio("ISSNet", "1.00");
  const std::string Xml =
      "<ns2:CompNfse xmlns:ns2=\"http://x\"><ns2:Nfse><ns2:InfNfse>\n<ns2:Numero>42</ns2:Numero>"
      "\n<ns2:CodigoVerificacao>AB\r\nC</ns2:CodigoVerificacao></ns2:InfNfse></ns2:Nfse>"
      "</ns2:CompNfse>";
  TNFSe Nota;
  std::string Lido;
  TTipoXmlNFSe Tipo = TTipoXmlNFSe::txmlNFSe;
  ASSERT_TRUE(Provedor().LeXmlNota(Xml, Nota, Lido, Tipo));
  EXPECT_EQ(Nota.Numero, "42");
  EXPECT_EQ(Nota.CodigoVerificacao, "ABC");
}
