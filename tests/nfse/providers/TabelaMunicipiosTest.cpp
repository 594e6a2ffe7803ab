// A municipality whose table rows lack what its provider needs is refused
// when it is loaded, with the key and the file where an installation sets it;
// under the national layout the built-in table serves every municipality.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "fiscal/core/DFeException.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"

namespace NFSe {

namespace {

class TabelaMunicipios : public TBancadaABRASF {
protected:
  // The municipality of the table text loaded in the environment; the
  // refusal's text, or empty.
  std::string Carrega(const std::string& Tabela, int Codigo, bool Homologacao) {
    std::ofstream(Arquivo()) << Tabela;
    TConfiguracoesNFSe& Conf = C->Configuracoes();
    Conf.WebServices().Ambiente = Homologacao ? taHomologacao : taProducao;
    Conf.Arquivos().AtribuiIniServicos(Arquivo());
    Conf.WebServices().CarregaServicos();
    try {
      Conf.Geral().AtribuiCodigoMunicipio(Codigo);
    } catch (const EVEZuDFeException& E) {
      return E.what();
    }
    return {};
  }
  std::string Arquivo() const { return (FPasta / "tabela.ini").string(); }
};

TEST_F(TabelaMunicipios, LinhaIncompletaRecusadaAoCarregar) {
  const std::string Cidade = "[9950001]\nNome=Cidade Teste\nUF=SP\nProvedor=Equiplano\n"
                             "Versao=1.00\nParams=CodigoCidade:99\n";
  const std::string Enderecos = "ProRecepcionar=https://127.0.0.1:1/pro\n";
  const std::string Secao = "[Equiplano]\nUriEquiplanoEsquema=http://esquema.teste/\n"
                            "UriEquiplanoServico=http://servico.teste/\n";
  const std::string Inicio = "CodIBGE/Município: [9950001/Cidade Teste] ";
  const struct {
    const char* Caso;
    std::string Tabela;
    bool Homologacao;
    std::string Motivo, Chave, Secao;  // no reason: loaded
  } Casos[] = {
      {"sem endereços", Cidade + Secao, false,
       "não tem os endereços do provedor Equiplano.", "ProRecepcionar", "9950001"},
      {"sem endereços, em homologação", Cidade + Secao, true,
       "não tem os endereços do provedor Equiplano.", "HomRecepcionar", "9950001"},
      {"sem a seção do provedor", Cidade + Enderecos, false,
       "não tem o namespace EquiplanoEsquema do provedor Equiplano.", "UriEquiplanoEsquema",
       "Equiplano"},
      {"sem um valor da seção", Cidade + Enderecos + "[Equiplano]\nUriEquiplanoEsquema=x\n",
       false, "não tem o namespace EquiplanoServico do provedor Equiplano.",
       "UriEquiplanoServico", "Equiplano"},
      {"completa", Cidade + Enderecos + Secao, false, "", "", ""},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Caso);
    const std::string Erro = Carrega(Caso.Tabela, 9950001, Caso.Homologacao);
    if (Caso.Motivo.empty()) {
      EXPECT_EQ(Erro, "");
      EXPECT_EQ(Provedor().PegaConfigWebServices().Producao.Recepcionar,
                "https://127.0.0.1:1/pro");
      continue;
    }
    EXPECT_EQ(Erro, Inicio + Caso.Motivo + " Informe a chave " + Caso.Chave + " na seção [" +
                        Caso.Secao + "] do arquivo " + Arquivo() + ".");
  }
}

// The built-in table: the national standard serves a municipality that names
// no provider; the table's provider rows, without version nor addresses,
// are refused under the provider layout.
TEST_F(TabelaMunicipios, TabelaEmbutida) {
  TConfiguracoesNFSe& Conf = C->Configuracoes();
  const std::string Inexistente = (FPasta / "nenhuma.ini").string();
  Conf.Arquivos().AtribuiIniServicos(Inexistente);
  Conf.WebServices().Ambiente = taProducao;
  Conf.WebServices().CarregaServicos();
  TGeralConfNFSe& G = Conf.Geral();
  G.LayoutNFSe = TLayoutNFSe::lnfsPadraoNacionalv1;
  for (const int Codigo : {1100015, 3550308, 5300108}) {
    SCOPED_TRACE(Codigo);
    EXPECT_NO_THROW(G.AtribuiCodigoMunicipio(Codigo));
    EXPECT_EQ(G.Provedor, TnfseProvedor::proPadraoNacional);
    EXPECT_EQ(Provedor().PegaConfigWebServices().Producao.Recepcionar,
              "https://sefin.nfse.gov.br/SefinNacional");
  }
  G.LayoutNFSe = TLayoutNFSe::lnfsProvedor;
  try {
    G.AtribuiCodigoMunicipio(3550308);
    ADD_FAILURE() << "carregado sem versão";
  } catch (const EVEZuDFeException& E) {
    EXPECT_EQ(std::string(E.what()),
              "CodIBGE/Município: [3550308/São Paulo] não informa a versão do provedor "
              "ISSSaoPaulo. Informe a chave Versao na seção [3550308] do arquivo " +
                  Inexistente + ".");
  }
}

}  // namespace

}  // namespace NFSe
