/*
 * Checks the FGMaiss and Facundo providers against a fake server that records requests. The
 * fixture writes a table section for each city and each vendor, loads it, and the tests then pick
 * a city, queue a reply, run an operation and look at the last request. The writer test compares
 * their output with that of the WebFisco city. The last test needs no fixture: it registers both
 * profiles and expects the registry check to report nothing.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nfse/core/RegistroProvedores.h"
#include "nfse/providers/WebFisco/FGMaissFacundo.h"
#include "tests/nfse/providers/AmbienteProprios.h"

using namespace NFSe;

namespace {
namespace TesteFGMaissFacundo {

constexpr int CidadeFGMaiss = 4100001, CidadeFacundo = 4300001;

std::string Resposta(const std::string& Conteudo) {
  return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<SOAP-ENV:Body><ns1:Resposta xmlns:ns1=\"urn:teste\"><return><item>" +
         Conteudo + "</item></return></ns1:Resposta></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// One note feeds both the emissions and the writer comparison, so a change here reaches both. The
// ampersand in RazaoSocial makes the writer meet a character that XML must escape.
void Preenche(TNFSe& N) {
  N.IdentificacaoRps.Numero = "42";
  N.DataEmissao = EncodeDate(2024, 5, 2);
  N.Prestador.IdentificacaoPrestador.CpfCnpj = "12.345.678/0001-95";
  N.Tomador.IdentificacaoTomador.CpfCnpj = "98.765.432/0001-98";
  N.Tomador.RazaoSocial = "Tomadora & Filhos";
  N.Servico.Valores.ValorServicos = 100;
  N.Servico.ItemListaServico = "01.07";
  N.Servico.Discriminacao = "Suporte";
}

// The two vendors' cities as their table sections are shaped: "*" for the
// reception, an address per service in production and only the emission's
// in homologation; each vendor's action base in its provider section.
class ProvedorFGMaissFacundo : public AmbienteProprios {
protected:
  void SetUp() override {
    AmbienteProprios::SetUp();
    // Append mode keeps the sections already in the file; opening it otherwise would truncate
    // them.
    std::ofstream Tabela(Pasta / "municipios.ini", std::ios::app);
    for (const auto& [Codigo, Nome] : {std::pair{CidadeFGMaiss, "FGMaiss"}, {CidadeFacundo, "Facundo"}}) {
      const std::string Rota = std::string("/") + Nome;
      // For FGMaiss this gives /FGMaiss/envia in production and /FGMaiss/hom in homologation. No
      // Hom key is written for the consultations, and ConsultaSemEnderecoDeHomologacao depends on
      // that gap.
      Tabela << "[" << Codigo << "]\nNome=Cidade " << Nome << "\nUF=PR\nProvedor=" << Nome
             << "\nVersao=1.00\nProRecepcionar=*\nHomRecepcionar=*\nProGerarNFSe=" << Falso->Url(Rota + "/envia")
             << "\nProConsultarNFSeRps=" << Falso->Url(Rota + "/consulta")
             << "\nProConsultarNFSe=" << Falso->Url(Rota + "/consulta")
             << "\nProCancelarNFSe=" << Falso->Url(Rota + "/cancela")
             << "\nHomGerarNFSe=" << Falso->Url(Rota + "/hom") << "\n[" << Nome
             << "]\nUriBaseAcao=https://" << Nome << ".teste/issqn/wservice/\n";
    }
    // Closing flushes the stream, so the load below reads whole sections.
    Tabela.close();
    C->Configuracoes().Arquivos().AtribuiIniServicos((Pasta / "municipios.ini").string());
    C->Configuracoes().WebServices().CarregaServicos();
  }
};

TEST_F(ProvedorFGMaissFacundo, AcoesSobreABaseDoFornecedor) {
  const struct {
    int Cidade;
    bool Homologacao;
    const char *Caminho, *Acao;
  } Casos[] = {
      {CidadeFGMaiss, false, "/FGMaiss/envia",
       "https://FGMaiss.teste/issqn/wservice/wsnfeenvia.php/EnvNfe"},
      {CidadeFGMaiss, true, "/FGMaiss/hom",
       "https://FGMaiss.teste/issqn/wservice/wsnfe_teste_homologacao.php/EnvNfe"},
      {CidadeFacundo, false, "/Facundo/envia",
       "https://Facundo.teste/issqn/wservice/wsnfeenvia.php/EnvNfe"},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Acao);
    Cidade(Caso.Cidade, Caso.Homologacao);
    // The notes of the previous case must go, or the next emission would carry them too.
    C->NotasFiscais().Clear();
    Preenche(C->NotasFiscais().AdicionaNota().NFSe);
    Responde("POST", Caso.Caminho, Resposta("<okk>OK</okk>"));
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    EXPECT_TRUE(R.Sucesso) << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
    // Stops the test here when nothing arrived, because back() on an empty container is undefined.
    ASSERT_FALSE(Recebidas().empty());
    EXPECT_EQ(Recebidas().back().Caminho, Caso.Caminho);
    EXPECT_EQ(Recebidas().back().SoapAction, Caso.Acao);
    EXPECT_TRUE(Recebidas().back().CertificadoCliente.empty());
  }

  // The cancellation goes to the table's address under the vendor's action.
  Cidade(CidadeFacundo);
  Responde("POST", "/Facundo/cancela", Resposta("<okk>https://link</okk>"));
  TNFSeCancelaNFSeResponse& Cancela = C->WebService().CancelaNFSe;
  Cancela.InfCancelamento().NumeroNFSe = "7";
  Cancela.InfCancelamento().MotivoCancelamento = "Erro";
  Provedor().CancelaNFSe();
  EXPECT_TRUE(Cancela.Sucesso);
  EXPECT_EQ(Recebidas().back().Caminho, "/Facundo/cancela");
  EXPECT_EQ(Recebidas().back().SoapAction,
            "https://Facundo.teste/issqn/wservice/wsnfecancela.php/CancelaNfe");
}

TEST_F(ProvedorFGMaissFacundo, ConsultaSemEnderecoDeHomologacao) {
  Cidade(CidadeFGMaiss, true);
  // Counted before the query, so that the last check can show that the refusal came without a
  // request.
  const size_t Antes = Recebidas().size();
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  R.NumeroRps = "42";
  Provedor().ConsultaNFSeporRps();
  EXPECT_FALSE(R.Sucesso);
  // Fatal on purpose: with no errors, Count() - 1 below would wrap around to a huge index.
  ASSERT_GT(R.Erros.Count(), 0u);
  EXPECT_NE(R.Erros.PegaItem(R.Erros.Count() - 1)
                .Descricao.find("Não informado a URL de Homologação, favor entrar em contato com "
                                "a Prefeitura ou Provedor."),
            std::string::npos)
      << R.Erros.PegaItem(R.Erros.Count() - 1).Descricao;
  EXPECT_EQ(Recebidas().size(), Antes);
}

TEST_F(ProvedorFGMaissFacundo, EnvNfeDoEscritorDaFamilia) {
  // The city is chosen before Provedor() is called, so the text comes from that city's provider.
  // Each call fills a fresh note, so nothing one writer leaves in it can reach the next.
  const auto Escrito = [&](int Codigo) {
    Cidade(Codigo);
    TNFSe N;
    Preenche(N);
    std::string Xml, Alertas;
    EXPECT_TRUE(Provedor().GeraXmlRps(N, Xml, Alertas));
    return Xml;
  };
  const std::string WebFisco = Escrito(CidadeWebFisco);
  EXPECT_TRUE(WebFisco.starts_with("<EnvNfe>")) << WebFisco.substr(0, 60);
  EXPECT_EQ(Escrito(CidadeFGMaiss), WebFisco);
  EXPECT_EQ(Escrito(CidadeFacundo), WebFisco);
}

TEST(RegistroFGMaissFacundo, PerfisPassamNaConferencia) {
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proFGMaiss,
                    FabricaDe<TVEZuNFSeProviderFGMaiss>(&PerfilFGMaiss()));
  Registro.Registra(TnfseProvedor::proFacundo,
                    FabricaDe<TVEZuNFSeProviderFacundo>(&PerfilFacundo()));
  // C is given the registry's address; Registro is declared first and so is destroyed after it.
  TVEZuNFSeX C(&Registro);
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteFGMaissFacundo
}  // namespace
