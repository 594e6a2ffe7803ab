#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "platform/crypto/Base64.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;
using json = nlohmann::json;

namespace {
namespace TesteeISS {

std::string LeFixture(const std::string& Nome) { return LeFixtureNFSe(Nome); }

void PreencheNotaeISS(TNFSe& N) {
  N.DataEmissao = EncodeDate(2024, 3, 15) + EncodeTime(10, 20, 30, 0);
  N.Servico.ItemListaServico = "01.05";
  N.Prestador.Endereco.CodigoMunicipio = "4106902";
  TValores& V = N.Servico.Valores;
  V.ValorServicos = 100;
  V.ValorPis = 0.65;
  V.ValorCofins = 3;
  V.ValorIr = 1.5;
  V.ValorCsll = 1;
  V.Aliquota = 2.5;
  N.OutrasInformacoes = "Obs";
  N.Servico.CodigoPais = 1058;
  N.ConstrucaoCivil.Art = "ART1";
  N.ConstrucaoCivil.CodigoCEI = "CEI9";
  N.IdentificacaoRps.Numero = "15";
  TDadosTomador& T = N.Tomador;
  T.IdentificacaoTomador.InscricaoMunicipal = "778";
  T.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJdoMunicipio;
  T.IdentificacaoTomador.CpfCnpj = "98.765.432/0001-98";
  T.IdentificacaoTomador.InscricaoEstadual = "ISENTO";
  T.RazaoSocial = "Cliente Exemplo";
  T.Contato.Telefone = "4133334444";
  T.Contato.Email = "cliente@teste.br";
  T.Endereco.Endereco = "Rua das Flores";
  T.Endereco.Numero = "10";
  T.Endereco.Complemento = "Sala 2";
  T.Endereco.Bairro = "Centro";
  T.Endereco.CEP = "80010000";
  T.Endereco.CodigoMunicipio = "4106902";
  T.Endereco.xMunicipio = "Curitiba";
  T.Endereco.UF = "PR";
  T.Endereco.xPais = "Brasil";
  TItemServicoCollectionItem& Item = N.Servico.ItemServico.AdicionaItem();
  Item.Quantidade = 2;
  Item.ValorUnitario = 50;
  Item.Descricao = "Consultoria";
}

class ProvedoreISS : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    TEmitenteConfNFSe& E = C->Configuracoes().Geral().Emitente;
    E.WSChaveAcesso = "k1";
    E.CNPJ = "12.345.678/0001-95";
    C->Configuracoes().Geral().Salvar = true;
    Municipio("eISS", "1.00");
  }

  std::string Caminho(const std::string& Recurso) const {
    return "/" + std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) + "/Recepcionar" +
           Recurso;
  }
  void Resposta(const std::string& Recurso, const std::string& Corpo) {
    TRespostaFalsa R;
    R.Corpo = Corpo;
    R.MimeType = "application/json";
    Falso->Responde("POST", Caminho(Recurso), "", R);
  }
  std::vector<std::string> Gravados() const {
    std::vector<std::string> Textos;
    for (const auto& Item : std::filesystem::recursive_directory_iterator(FPasta))
      if (Item.is_regular_file() && Item.path().filename() != "municipios.ini") {
        std::ifstream Arquivo(Item.path(), std::ios::binary);
        std::stringstream Texto;
        Texto << Arquivo.rdbuf();
        Textos.push_back(Texto.str());
      }
    return Textos;
  }
  void SemSegredos(const std::vector<std::string>& Segredos) {
    for (const std::string& S : Segredos) {
      for (const std::string& Texto : Gravados()) EXPECT_EQ(Texto.find(S), std::string::npos) << Texto;
      for (const std::string& Linha : Log) EXPECT_EQ(Linha.find(S), std::string::npos) << Linha;
    }
  }
};

TEST_F(ProvedoreISS, EscritorIgualAoArquivoDeReferencia) {
  TNFSe N;
  PreencheNotaeISS(N);
  EXPECT_EQ(Rps(N), LeFixture("eISS/rps.json"));
}

TEST_F(ProvedoreISS, VariantesDoEscritor) {
  const struct {
    const char* Nome;
    std::function<void(TNFSe&)> Ajusta;
    std::function<void(const json&)> Confere;
  } Casos[] = {
      {"cep com hifen", [](TNFSe& N) { N.Tomador.Endereco.CEP = "80010-000"; },
       [](const json& D) { EXPECT_EQ(D["Tomador"]["Endereco"]["Cep"], 0); }},
      {"tomador sem municipio", [](TNFSe& N) { N.Tomador.Endereco.CodigoMunicipio = ""; },
       [](const json& D) { EXPECT_EQ(D["ForaDoMunicipio"], true); }},
      {"estrangeiro",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJforaPais; },
       [](const json& D) { EXPECT_EQ(D["Tomador"]["Documento"]["Tipo"], "3"); }},
      {"pessoa fisica", [](TNFSe& N) { N.Tomador.IdentificacaoTomador.Tipo = TTipoPessoa::tpPF; },
       [](const json& D) { EXPECT_EQ(D["Tomador"]["Documento"]["Tipo"], "1"); }},
      {"nao identificado",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.Tipo = TTipoPessoa::tpPFNaoIdentificada; },
       [](const json& D) { EXPECT_EQ(D["Tomador"]["Documento"]["Tipo"], "2"); }},
      {"acentos e tabulacao",
       [](TNFSe& N) {
         N.Tomador.RazaoSocial = "Ação Ñ";
         N.OutrasInformacoes = "a\tb";
       },
       [](const json& D) {
         EXPECT_EQ(D["Tomador"]["Nome"], "Acao N");
         EXPECT_EQ(D["Observacoes"], "a b");
       }},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TNFSe N;
    PreencheNotaeISS(N);
    Caso.Ajusta(N);
    Caso.Confere(json::parse(Rps(N))["NotaFiscal"]);
  }
  // Nothing checked: an empty note gives every member.
  TNFSe Vazia;
  const json Cheia = json::parse(LeFixture("eISS/rps.json"))["NotaFiscal"];
  const json D = json::parse(Rps(Vazia))["NotaFiscal"];
  ASSERT_EQ(D.size(), Cheia.size());
  for (auto It = Cheia.begin(); It != Cheia.end(); ++It) EXPECT_TRUE(D.contains(It.key())) << It.key();
  EXPECT_EQ(D["Itens"], json::array());
  EXPECT_EQ(D["Tomador"]["Endereco"].size(), 8u);
  EXPECT_EQ(D["ForaDoMunicipio"], false);

  // Its own document is not one the reader reads.
  TNFSe N;
  PreencheNotaeISS(N);
  const std::string Texto = Rps(N);
  TNFSe Lida;
  Lida.Numero = "intocada";
  std::string Lido;
  TTipoXmlNFSe Tipo;
  EXPECT_FALSE(Provedor().LeXmlNota(Texto, Lida, Lido, Tipo));
  EXPECT_EQ(Lida.Numero, "intocada");
  EXPECT_EQ(Lida.Servico.ItemServico.Count(), 0u);
}

TEST_F(ProvedoreISS, Token) {
  C->WebService().GerarToken.Token = "antigo";
  Resposta("/Api/Integracao/Token", "abc.def");
  Resposta("/Api/Integracao/Token", "{\"message\":\"negado\"}");
  Resposta("/Api/Integracao/Token", "  ");
  TNFSeGerarTokenResponse& R = C->WebService().GerarToken;
  Provedor().GeraToken();
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Token, "abc.def");
  const TRequisicaoRecebida Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.Alvo, Caminho("/Api/Integracao/Token"));
  EXPECT_EQ(Pedido.MimeType, "application/json");
  EXPECT_EQ(Pedido.Corpo, "{\"AccessKey\":\"k1\",\"Documento\":\"12.345.678/0001-95\",\"CodigoCidade\":\"" +
                              std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) + "\"}");
  EXPECT_EQ(Pedido.Cabecalho("Authorization"), "");
  EXPECT_EQ(Pedido.CertificadoCliente, "");

  Provedor().GeraToken();
  EXPECT_FALSE(R.Sucesso);
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X999");
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "negado");
  EXPECT_EQ(R.Token, "abc.def");
  EXPECT_EQ(Recebidas().back().Cabecalho("Authorization"), "");

  Provedor().GeraToken();
  EXPECT_FALSE(R.Sucesso);
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X201");
  EXPECT_EQ(R.Token, "abc.def");
  SemSegredos({"abc.def", "\"k1\""});

  // A quote in the key cannot change the object.
  C->Configuracoes().Geral().Emitente.WSChaveAcesso = "k\"1";
  Provedor().GeraToken();
  EXPECT_EQ(json::parse(Recebidas().back().Corpo)["AccessKey"], "k\"1");
}

TEST_F(ProvedoreISS, LoteEmBase64ComOToken) {
  Resposta("/Api/Importacao/NotaFiscal/Prestador", "[]");
  Resposta("/Api/Importacao/NotaFiscal/Prestador", "ok");
  Resposta("/Api/Importacao/NotaFiscal/Prestador", "{\"message\":\"recusado\"}");
  Resposta("/Api/Importacao/NotaFiscal/Prestador", "{\"message\":\"x\",\"d\":{\"e\":\"f\"}\"}");
  // Before any token the header holds the scheme alone.
  PreencheNotaeISS(C->NotasFiscais().AdicionaNota().NFSe);
  C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  const TNFSeEmiteResponse& R = C->WebService().Emite;
  EXPECT_TRUE(R.Sucesso);
  EXPECT_EQ(R.Erros.Count(), 0u);
  const std::string SemToken = Recebidas().back().Cabecalho("Authorization");
  EXPECT_TRUE(SemToken == "Bearer " || SemToken == "Bearer") << SemToken;

  C->WebService().GerarToken.Token = "abc.def";
  PreencheNotaeISS(C->NotasFiscais().AdicionaNota().NFSe);
  C->NotasFiscais().PegaItem(1).NFSe.IdentificacaoRps.Numero = "16";
  C->Emite("2", TModoEnvioNFSe::envAutomatico, false);
  EXPECT_TRUE(R.Sucesso);
  const TRequisicaoRecebida Pedido = Recebidas().back();
  EXPECT_EQ(Pedido.Alvo, Caminho("/Api/Importacao/NotaFiscal/Prestador"));
  EXPECT_EQ(Pedido.Cabecalho("Authorization"), "Bearer abc.def");
  EXPECT_EQ(Pedido.Cabecalho("Connection"), "keep-alive");
  EXPECT_EQ(Pedido.Cabecalho("Accept"), "*/*");
  EXPECT_EQ(Pedido.CertificadoCliente, "");
  const std::optional<std::string> Lote = DecodificaBase64(Pedido.Corpo);
  ASSERT_TRUE(Lote);
  std::string Doc2 = LeFixture("eISS/rps.json");
  Doc2.replace(Doc2.find("\"Correlacao\":\"15\""), 17, "\"Correlacao\":\"16\"");
  EXPECT_EQ(*Lote, "{\"Notas\":[" + LeFixture("eISS/rps.json") + "," + Doc2 + "]}");
  EXPECT_EQ(Lote->find_first_of("\r\n"), std::string::npos);

  C->Emite("3", TModoEnvioNFSe::envAutomatico, false);
  EXPECT_FALSE(R.Sucesso);
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X999");
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "recusado");
  C->Emite("4", TModoEnvioNFSe::envAutomatico, false);
  ASSERT_EQ(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Descricao, "x");
  SemSegredos({"abc.def"});
}

TEST_F(ProvedoreISS, EnderecoSemHttpsRecusado) {
  TConfigWebServices& W = Provedor().PegaConfigWebServices();
  *W.Producao.Endereco(TOperacaoNFSe::opRecepcionar) =
      "http://127.0.0.1:" + std::to_string(Falso->Porta()) + Caminho("");
  PreencheNotaeISS(C->NotasFiscais().AdicionaNota().NFSe);
  try {
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(C->WebService().Emite.Sucesso);
  EXPECT_EQ(Recebidas().size(), 0u);
}

}  // namespace TesteeISS
}  // namespace
