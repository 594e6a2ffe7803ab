#include <string>

#include <gtest/gtest.h>

#include "nfse/core/NotasFiscais.h"
#include "nfse/providers/ABRASF/VEZuNFSeProviderABRASFv2.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

using namespace NFSe;

namespace {

// The writer vocabulary of a profile: the rate rule, a setting chosen by a
// parameter, the declaration's namespace and the declaration Id template.
const TPerfilProvedor& PerfilEscritor() {
  static const TPerfilProvedor Perfil = [] {
    TPerfilProvedor P;
    P.Geral.Identificador = "Id";
    P.Uris = {{"Abrasf", TFonteUri::fuConstante, Uris::Abrasf2}};
    P.RegrasEscritor.PorNota = {AliquotaSempreNoSimples};
    P.RegrasEscritor.PorParametro = {{"SemCompetencia", "", {"NrOcorrCompetencia", -1}},
                                     {"Modo", "sem", {"NrOcorrCompetencia", -1}}};
    P.RegrasEscritor.NamespaceDeclaracao = "Abrasf";
    P.Identificadores.Declaracao = TModeloId{"rps", {{TParteId::piDigitosRps}}};
    return P;
  }();
  return Perfil;
}

class EscritorPerfil : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    FRegistro = TRegistroProvedores();
    FRegistro.Registra(TnfseProvedor::proTinus,
                       FabricaDe<TVEZuNFSeProviderABRASFv2>(&PerfilEscritor()));
  }
};

}  // namespace

TEST_F(EscritorPerfil, AliquotaNoSimplesNaoPassaParaANotaSeguinte) {
  Municipio("Tinus", "2.02");
  const struct {
    TnfseSimNao Simples;
    double Aliquota;
    bool Escrita;
  } Casos[] = {
      {TnfseSimNao::snSim, 0, true},
      {TnfseSimNao::snNao, 0, false},
      {TnfseSimNao::snSim, 0, true},
      {TnfseSimNao::snNao, 2.5, true},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(static_cast<int>(Caso.Simples) * 10 + static_cast<int>(Caso.Aliquota));
    TNotaFiscal& Nota = NovaNota();
    Nota.NFSe.OptanteSimplesNacional = Caso.Simples;
    Nota.NFSe.Servico.Valores.Aliquota = Caso.Aliquota;
    EXPECT_EQ(Rps(Nota.NFSe).find("<Aliquota>") != std::string::npos, Caso.Escrita);
  }
}

TEST_F(EscritorPerfil, AjustePorParametroDoMunicipio) {
  const struct {
    const char* Params;
    bool Competencia;
  } Casos[] = {
      {"", true},
      {"SemCompetencia:", false},
      {"Modo:com", true},
      {"Modo:SemData", false},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Params);
    Municipio("Tinus", "2.02", false, true, Caso.Params);
    const std::string Xml = Rps(NovaNota().NFSe);
    EXPECT_EQ(Xml.find("<Competencia>") != std::string::npos, Caso.Competencia);
  }
}

TEST_F(EscritorPerfil, NamespaceEIdDaDeclaracao) {
  Municipio("Tinus", "2.02");
  TNotaFiscal& Nota = NovaNota();
  Nota.NFSe.IdentificacaoRps.Numero = "12-3";
  const std::string Xml = Rps(Nota.NFSe);
  EXPECT_NE(Xml.find("<InfDeclaracaoPrestacaoServico xmlns=\"http://www.abrasf.org.br/nfse.xsd\" "
                     "Id=\"rps123\">"),
            std::string::npos)
      << Xml;
}
