#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "nfse/core/NotasFiscais.h"
#include "nfse/core/RegistroProvedores.h"
#include "nfse/core/VEZuNFSeXProvider.h"
#include "nfse/providers/Bauhaus/Bauhaus.h"
#include "nfse/providers/eISS/eISS.h"
#include "tests/nfse/providers/comum/BancadaABRASF.h"
#include "tests/nfse/providers/comum/ProvedorTeste.h"
#include "tests/nfse/providers/comum/TextosTeste.h"

using namespace NFSe;
using json = nlohmann::json;

namespace {
namespace TesteBauhaus {

std::string LeFixture(const std::string& Nome) { return LeFixtureNFSe(Nome); }

// What python3's json module reads back from the text for the taker's name.
std::string NomePeloPython(const std::string& Texto, const std::string& Pasta) {
  const std::string Arquivo = Pasta + "/doc.json";
  std::ofstream(Arquivo, std::ios::binary) << Texto;
  const std::string Comando =
      "python3 -c 'import json,sys; d=json.load(sys.stdin); "
      "sys.stdout.write(d[\"DadosNota\"][\"Tomador\"][\"RazaoSocial\"])' < " + Arquivo;
  std::string Saida;
  if (FILE* P = popen(Comando.c_str(), "r")) {
    char Buffer[256];
    size_t Lidos;
    while ((Lidos = fread(Buffer, 1, sizeof Buffer, P)) > 0) Saida.append(Buffer, Lidos);
    pclose(P);
  }
  return Saida;
}

void PreencheNotaBauhaus(TNFSe& N) {
  N.Prestador.Endereco.CodigoMunicipio = "4106902";
  N.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12.345-6";
  N.NaturezaOperacao = TnfseNaturezaOperacao::no1;
  N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stRetencao;
  N.OutrasInformacoes = "Obs um;dois";
  N.Servico.CodigoTributacaoMunicipio = "0701";
  N.Servico.CodigoCnae = "6201501";
  TDadosTomador& T = N.Tomador;
  T.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJdoMunicipio;
  T.IdentificacaoTomador.CpfCnpj = "98.765.432/0001-98";
  T.RazaoSocial = "Cliente Exemplo";
  T.Endereco.Endereco = "Rua das Flores";
  T.Endereco.Numero = "10";
  T.Endereco.Complemento = "Sala 2";
  T.Endereco.Bairro = "Centro";
  T.Endereco.CodigoMunicipio = "4106902";
  T.Endereco.CEP = "80010000";
  T.Contato.Telefone = "4133334444";
  T.Contato.Email = "cliente@teste.br";
  N.IdentificacaoRps.Numero = "15";
  N.IdentificacaoRps.Serie = "1";
  N.DataEmissaoRps = EncodeDate(2024, 3, 15);
  TItemServicoCollectionItem& Item = N.Servico.ItemServico.AdicionaItem();
  Item.Unidade = "UN";
  Item.Quantidade = 2;
  Item.Descricao = "Consultoria";
  Item.ValorUnitario = 50;
  TValores& V = N.Servico.Valores;
  V.ValorServicos = 100;
  V.ValorPis = 0.65;
  V.ValorCofins = 3;
  V.ValorIr = 1.5;
  V.ValorCsll = 1;
  V.BaseCalculo = 100;
  V.Aliquota = 5;
  V.ValorIss = 5;
  V.ValorLiquidoNfse = 88.85;
  V.ValorTotalTributos = 13.45;
  V.ValorTotalNotaFiscal = 100;
}

class ProvedorBauhaus : public TBancadaABRASF {
protected:
  void SetUp() override {
    TBancadaABRASF::SetUp();
    C->Configuracoes().Geral().Emitente.WSChaveAutoriz = "chave-secreta-77";
    C->Configuracoes().Geral().Emitente.InscMun = "12.345-6";
    C->Configuracoes().Geral().Salvar = true;
    Municipio("Bauhaus", "1.00");
  }

  std::string Caminho(const char* Servico) const {
    return "/" + std::to_string(C->Configuracoes().Geral().CodigoMunicipio()) + "/" + Servico;
  }
  void Resposta(const std::string& Metodo, const char* Servico, const std::string& Corpo) {
    TRespostaFalsa R;
    R.Corpo = Corpo;
    R.MimeType = "application/json";
    Falso->Responde(Metodo, Caminho(Servico), "", R);
  }
  std::string Escreve(TNFSe& N) { return Rps(N); }
  // Every file saved under the bench's folder, read whole.
  std::vector<std::string> Gravados() const {
    return TextosGravados(FPasta);
  }
  void SemSegredo() {
    for (const std::string& Texto : Gravados())
      EXPECT_EQ(Texto.find("chave-secreta-77"), std::string::npos) << Texto;
    for (const std::string& Linha : Log)
      EXPECT_EQ(Linha.find("chave-secreta-77"), std::string::npos) << Linha;
  }
};

TEST_F(ProvedorBauhaus, EscritorIgualAoArquivoDeReferencia) {
  TNFSe N;
  PreencheNotaBauhaus(N);
  EXPECT_EQ(Escreve(N), LeFixture("Bauhaus/rps.json"));
}

TEST_F(ProvedorBauhaus, VariantesDoEscritor) {
  const struct {
    const char* Nome;
    std::function<void(TNFSe&)> Ajusta;
    std::function<void(const json&)> Confere;
  } Casos[] = {
      {"sem itens", [](TNFSe& N) { N.Servico.ItemServico.Clear(); },
       [](const json& D) { EXPECT_EQ(D["Servicos"], json::array()); }},
      {"serie e numero",
       [](TNFSe& N) {
         N.IdentificacaoRps.Serie = "A1";
         N.IdentificacaoRps.Numero = "00012";
       },
       [](const json& D) {
         EXPECT_EQ(D["Rps"]["Serie"], 0);
         EXPECT_EQ(D["Rps"]["Numero"], 12);
       }},
      {"cep com hifen", [](TNFSe& N) { N.Tomador.Endereco.CEP = "01310-100"; },
       [](const json& D) { EXPECT_EQ(D["Tomador"]["Endereco"]["Cep"], 0); }},
      {"cep sem hifen", [](TNFSe& N) { N.Tomador.Endereco.CEP = "01310100"; },
       [](const json& D) { EXPECT_EQ(D["Tomador"]["Endereco"]["Cep"], 1310100); }},
      {"sem data", [](TNFSe& N) { N.DataEmissaoRps = 0; },
       [](const json& D) { EXPECT_EQ(D["Rps"]["DataEmissao"], ""); }},
      {"substituicao",
       [](TNFSe& N) { N.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stSubstituicao; },
       [](const json& D) { EXPECT_EQ(D["IssRetido"], "N"); }},
      {"pessoa fisica", [](TNFSe& N) { N.Tomador.IdentificacaoTomador.Tipo = TTipoPessoa::tpPF; },
       [](const json& D) { EXPECT_EQ(D["Tomador"]["TipoPessoa"], "F"); }},
      {"estrangeiro",
       [](TNFSe& N) { N.Tomador.IdentificacaoTomador.Tipo = TTipoPessoa::tpPJforaPais; },
       [](const json& D) { EXPECT_EQ(D["Tomador"]["TipoPessoa"], "E"); }},
      {"total", [](TNFSe& N) { N.Servico.Valores.ValorTotalNotaFiscal = 555; },
       [](const json& D) {
         EXPECT_EQ(D["Valores"]["ValorTotalNota"], D["Valores"]["ValorLiquidoNota"]);
         EXPECT_EQ(D["Valores"]["ValorTotalNota"], 88.85);
       }},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TNFSe N;
    PreencheNotaBauhaus(N);
    Caso.Ajusta(N);
    Caso.Confere(json::parse(Escreve(N))["DadosNota"]);
  }
  TNFSe N;
  PreencheNotaBauhaus(N);
  N.Tomador.RazaoSocial = "Ana \"Lu\" \\ Cia";
  EXPECT_EQ(NomePeloPython(Escreve(N), FPasta.string()), "Ana \"Lu\" \\ Cia");
}

TEST_F(ProvedorBauhaus, LeituraDosDocumentos) {
  const auto Le = [&](const std::string& Texto, TNFSe& N) {
    std::string Lido;
    TTipoXmlNFSe Tipo;
    return Provedor().LeXmlNota(Texto, N, Lido, Tipo);
  };
  const std::string Nfse =
      R"({"DadosNfse":{"NumeroNfse":"77","CodigoValidacao":"CV9","LinkNfse":"https://x.br/?a=1&amp;b=2",)"
      R"("DataEmissao":"2024-03-05T14:30:05.123","Competencia":"2024-03-01","SituacaoNfse":-2,)"
      R"("Cancelamento":{"Data":"2024-03-06","Motivo":"Erro"},"Observacoes":"a;B",)"
      R"("Prestador":{"RazaoSocial":"Conceição","Cnpj":"1.234.567/0001-90","Endereco":{"Municipio":"42123"}},)"
      R"("Tomador":{"TipoPessoa":"J","NrDocumento":"123.456.789-0","Endereco":{"Municipio":"4200123"}},)"
      R"("Servicos":[{"Unidade":"UN","Quantidade":2,"Descricao":"x;y","ValorUnitario":1.23456}]}})";
  TNFSe N;
  ASSERT_TRUE(Le(Nfse, N));
  EXPECT_EQ(N.Numero, "77");
  EXPECT_EQ(N.CodigoVerificacao, "CV9");
  EXPECT_EQ(N.Link, "https://x.br/?a=1&b=2");
  EXPECT_DOUBLE_EQ(N.DataEmissao, EncodeDate(2024, 3, 5) + EncodeTime(14, 30, 5, 123));
  EXPECT_EQ(N.Competencia, EncodeDate(2024, 3, 1));
  EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(N.Situacao, -2);
  EXPECT_EQ(N.MotivoCancelamento, "Erro");
  EXPECT_EQ(N.OutrasInformacoes, "a\r\nB");
  EXPECT_EQ(N.Prestador.RazaoSocial, "Conceicao");
  EXPECT_EQ(N.Prestador.IdentificacaoPrestador.CpfCnpj, "01234567000190");
  EXPECT_EQ(N.Prestador.Endereco.CodigoMunicipio, "4200123");
  EXPECT_EQ(N.Tomador.IdentificacaoTomador.CpfCnpj, "00001234567890");
  EXPECT_EQ(N.Tomador.IdentificacaoTomador.Tipo, TTipoPessoa::tpPJdoMunicipio);
  ASSERT_EQ(N.Servico.ItemServico.Count(), 1u);
  const TItemServicoCollectionItem& Item = N.Servico.ItemServico.PegaItem(0);
  EXPECT_DOUBLE_EQ(Item.ValorUnitario, 1.2346);
  EXPECT_DOUBLE_EQ(Item.ValorTotal, 2.4692);
  EXPECT_EQ(Item.Descricao, "x\r\ny");

  const struct {
    const char* Nome;
    std::string Texto;
    std::function<void(const TNFSe&)> Confere;
  } Casos[] = {
      {"pessoa fisica",
       R"({"DadosNota":{"Tomador":{"TipoPessoa":"F","NrDocumento":"123.456.789-0"}}})",
       [](const TNFSe& N) {
         EXPECT_EQ(N.Tomador.IdentificacaoTomador.CpfCnpj, "01234567890");
         EXPECT_EQ(N.Tomador.IdentificacaoTomador.Tipo, TTipoPessoa::tpPF);
       }},
      {"juridica de fora",
       R"({"DadosNota":{"Tomador":{"TipoPessoa":"J","NrDocumento":"1","Endereco":{"Municipio":"3550308"}}}})",
       [](const TNFSe& N) {
         EXPECT_EQ(N.Tomador.IdentificacaoTomador.Tipo, TTipoPessoa::tpPJforaMunicipio);
         EXPECT_EQ(N.Tomador.Endereco.CodigoMunicipio, "3550308");
       }},
      {"-8 com cancelamento",
       R"({"DadosNfse":{"SituacaoNfse":"-8","Cancelamento":{}}})",
       [](const TNFSe& N) { EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snNormal); }},
      {"-2 sem cancelamento", R"({"DadosNfse":{"SituacaoNfse":-2}})",
       [](const TNFSe& N) {
         EXPECT_EQ(N.SituacaoNfse, TStatusNFSe::snSubstituido);
         EXPECT_EQ(N.Situacao, 5);
       }},
      {"so a data", R"({"DadosNfse":{"DataEmissao":"2024-03-05"}})",
       [](const TNFSe& N) { EXPECT_EQ(N.DataEmissao, EncodeDate(2024, 3, 5)); }},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TNFSe M;
    M.SituacaoNfse = TStatusNFSe::snSubstituido;
    M.Situacao = 5;
    ASSERT_TRUE(Le(Caso.Texto, M));
    Caso.Confere(M);
  }
  TNFSe Vazia;
  EXPECT_FALSE(Le(R"({"Outro":{}})", Vazia));
  try {
    Le("", Vazia);
    ADD_FAILURE() << "sem exceção";
  } catch (const std::exception& E) {
    EXPECT_STREQ(E.what(), "Arquivo Json não carregado.");
  }
}

TEST_F(ProvedorBauhaus, DocumentoEscritoLidoDeVolta) {
  TNFSe Original;
  PreencheNotaBauhaus(Original);
  Original.Servico.ItemServico.PegaItem(0).Descricao = "linha;outra";
  const std::string Texto = Escreve(Original);
  TNFSe N;
  std::string Lido;
  TTipoXmlNFSe Tipo;
  ASSERT_TRUE(Provedor().LeXmlNota(Texto, N, Lido, Tipo));
  EXPECT_EQ(Tipo, TTipoXmlNFSe::txmlRPS);
  EXPECT_EQ(N.Servico.CodigoMunicipio, "4106902");
  EXPECT_EQ(N.NaturezaOperacao, Original.NaturezaOperacao);
  EXPECT_EQ(N.Servico.CodigoTributacaoMunicipio, "701");
  EXPECT_EQ(N.Servico.CodigoCnae, "6201501");
  EXPECT_EQ(N.OutrasInformacoes, "Obs um\r\ndois");
  EXPECT_EQ(N.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "123456");
  EXPECT_EQ(N.Tomador.IdentificacaoTomador.CpfCnpj, "98765432000198");
  EXPECT_EQ(N.Tomador.RazaoSocial, "Cliente Exemplo");
  EXPECT_EQ(N.Tomador.Endereco.Endereco, "Rua das Flores");
  EXPECT_EQ(N.Tomador.Endereco.Complemento, "Sala 2");
  EXPECT_EQ(N.Tomador.Endereco.CEP, "80010000");
  EXPECT_EQ(N.Tomador.Contato.Email, "cliente@teste.br");
  EXPECT_EQ(N.IdentificacaoRps.Numero, "15");
  EXPECT_EQ(N.IdentificacaoRps.Serie, "1");
  EXPECT_EQ(N.DataEmissaoRps, Original.DataEmissaoRps);
  EXPECT_EQ(N.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stRetencao);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorPis, 0.65);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorIss, 5);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.Aliquota, 5);
  EXPECT_DOUBLE_EQ(N.Servico.Valores.ValorTotalTributos, 13.45);
  EXPECT_NEAR(N.Servico.Valores.ValorLiquidoNfse, 93.85, 1e-9);
  ASSERT_EQ(N.Servico.ItemServico.Count(), 1u);
  EXPECT_EQ(N.Servico.ItemServico.PegaItem(0).Descricao, "linha\r\noutra");
  EXPECT_DOUBLE_EQ(N.Servico.ItemServico.PegaItem(0).ValorTotal, 100);
}

TEST_F(ProvedorBauhaus, ConsultasECancelamentoPeloEndereco) {
  Resposta("GET", "ConsultarNFSeRps", R"({"DadosNfse":{"NumeroNfse":"9"}})");
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  R.NumeroRps = "15";
  Provedor().ConsultaNFSeporRps();
  R.NumeroRps = "1 2&3";
  Provedor().ConsultaNFSeporRps();
  Resposta("GET", "ConsultarNFSe", R"({"DadosNfse":{"NumeroNfse":"9"}})");
  C->WebService().ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "9";
  Provedor().ConsultaNFSe();
  Resposta("POST", "CancelarNFSe", R"({"DadosNfse":{"Numero":"42","DataCancelamento":"2024-03-16"}})");
  TNFSeCancelaNFSeResponse& Canc = C->WebService().CancelaNFSe;
  Canc.InfCancelamento().NumeroNFSe = "0042";
  Canc.InfCancelamento().MotivoCancelamento = "Erro";
  Provedor().CancelaNFSe();
  EXPECT_TRUE(Canc.Sucesso);
  EXPECT_EQ(Canc.NumeroNota, "42");
  EXPECT_EQ(Canc.DataCanc, EncodeDate(2024, 3, 16));

  const std::vector<TRequisicaoRecebida> Pedidos = Recebidas();
  ASSERT_EQ(Pedidos.size(), 4u);
  EXPECT_EQ(Pedidos[0].Metodo, "GET");
  EXPECT_EQ(Pedidos[0].Alvo, Caminho("ConsultarNFSeRps") + "?NumeroRps=15");
  EXPECT_EQ(Pedidos[0].Corpo, "");
  EXPECT_EQ(Pedidos[1].Alvo, Caminho("ConsultarNFSeRps") + "?NumeroRps=1%202%263");
  EXPECT_EQ(Pedidos[2].Alvo, Caminho("ConsultarNFSe") + "?NumeroNfse=9");
  EXPECT_EQ(Pedidos[3].Metodo, "POST");
  EXPECT_EQ(Pedidos[3].MimeType, "application/json");
  EXPECT_EQ(Pedidos[3].Corpo,
            R"({"DadosNota":{"Numero":42,"Cancelamento":{"Motivo":"Erro"},"Prestador":{"InscricaoMunicipal":123456}}})");
  for (const TRequisicaoRecebida& P : Pedidos) {
    EXPECT_EQ(P.Cabecalho("Authorization"), "chave-secreta-77");
    EXPECT_EQ(P.CertificadoCliente, "");
  }
  SemSegredo();

  // The checks send nothing.
  R.NumeroRps = "";
  Provedor().ConsultaNFSeporRps();
  ASSERT_GE(R.Erros.Count(), 1u);
  EXPECT_EQ(R.Erros.PegaItem(0).Codigo, "X102");
  C->WebService().ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "";
  Provedor().ConsultaNFSe();
  EXPECT_EQ(C->WebService().ConsultaNFSe.Erros.PegaItem(0).Codigo, "X108");
  Canc.InfCancelamento().NumeroNFSe = "";
  Provedor().CancelaNFSe();
  EXPECT_EQ(Canc.Erros.PegaItem(0).Codigo, "X108");
  Canc.InfCancelamento().NumeroNFSe = "1";
  Canc.InfCancelamento().MotivoCancelamento = "";
  Provedor().CancelaNFSe();
  EXPECT_EQ(Canc.Erros.PegaItem(0).Codigo, "X110");
  EXPECT_EQ(Recebidas().size(), 4u);
}

TEST_F(ProvedorBauhaus, RespostasDaEmissao) {
  const struct {
    const char* Nome;
    std::string Corpo;
    bool Sucesso;
    std::string Codigo, Descricao, Correcao;
  } Casos[] = {
      {"codigo", R"({"Message":{"Code":"ABCDE123","Message":"Falhou","MessageDev":"dev\n"}})", false,
       "123", "Falhou\rdev", ""},
      {"detalhes",
       R"({"Message":{"Code":"X","Message":"M","Detail":"D","DetailDev":"DD","DetailError":["A","B"]}})",
       false, "", "M", "D\rDD\rB\rA"},
      {"fecho reparado", "{\"Message\":{\"Code\":\"ABCDE500\",\"Message\":\"x\"}\"}", false, "500",
       "x", ""},
      {"ambiente de teste",
       R"({"DadosNfse":{"Numero":"5","Mensagem":"NOTA EMITIDA EM AMBIENTE DE TESTE"}})", false,
       "X999", "NOTA EMITIDA EM AMBIENTE DE TESTE",
       "ENTRAR EM CONTATO COM A PREFEITURA PARA PEDIR A MUDANÇA PARA AMBIENTE EM PRODUÇÃO DO CNPJ "
       "DO EMISSOR"},
      {"em branco", " \r\n", false, "X201", "WebService retornou um XML vazio.", ""},
      {"nao json", "nada", false, "X999", "", ""},
      {"emitida", R"({"DadosNfse":{"Numero":"5","Mensagem":"OK"}})", true, "", "", ""},
  };
  for (const auto& Caso : Casos) Resposta("POST", "GerarNFSe", Caso.Corpo);
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    C->NotasFiscais().Clear();
    PreencheNotaBauhaus(C->NotasFiscais().AdicionaNota().NFSe);
    C->Emite("1", TModoEnvioNFSe::envAutomatico, false);
    const TNFSeEmiteResponse& R = C->WebService().Emite;
    EXPECT_EQ(R.Sucesso, Caso.Sucesso);
    if (Caso.Sucesso) {
      EXPECT_EQ(R.Erros.Count(), 0u);
      EXPECT_EQ(R.NumeroNota, "5");
      continue;
    }
    ASSERT_EQ(R.Erros.Count(), 1u);
    const TNFSeEventoCollectionItem& E = R.Erros.PegaItem(0);
    EXPECT_EQ(E.Codigo, Caso.Codigo);
    if (Caso.Codigo == "X999" && Caso.Descricao.empty())
      EXPECT_EQ(E.Descricao.rfind("Erro de Conexão: ", 0), 0u) << E.Descricao;
    else
      EXPECT_EQ(E.Descricao, Caso.Descricao);
    EXPECT_EQ(E.Correcao, Caso.Correcao);
    if (Caso.Codigo == "X999" && !Caso.Descricao.empty()) {
      EXPECT_EQ(R.NumeroNota, "");
      EXPECT_EQ(R.DescSituacao, "ATENÇÃO! AMBIENTE DE TESTE PARA VALIDAÇÃO DE INTEGRAÇÃO.");
    }
  }
  const TRequisicaoRecebida Ultimo = Recebidas().back();
  EXPECT_EQ(Ultimo.Corpo, LeFixture("Bauhaus/rps.json"));
  EXPECT_EQ(Ultimo.MimeType, "application/json");
  SemSegredo();
}

TEST_F(ProvedorBauhaus, RespostasDasConsultas) {
  TNotaFiscal& Nota = C->NotasFiscais().AdicionaNota();
  PreencheNotaBauhaus(Nota.NFSe);
  TNotaFiscal& Outra = C->NotasFiscais().AdicionaNota();
  PreencheNotaBauhaus(Outra.NFSe);
  Outra.NFSe.IdentificacaoRps.Numero = "16";
  Outra.NFSe.Numero = "88";
  const struct {
    const char* Nome;
    std::string Corpo;
    std::string Situacao;
    TDateTime DataCanc;
    size_t Notas;
    const char* NumeroDaNota;  // of the first note, then of the second
    const char* NumeroDaOutra;
  } Casos[] = {
      {"cancelada pelo rps",
       R"({"DadosNfse":{"NumeroNfse":"70","SituacaoNfse":"2","Rps":{"Numero":"15","Serie":"1"},"Cancelamento":{"Data":"2024-03-20"}}})",
       "Cancelada", EncodeDate(2024, 3, 20), 2, "70", "88"},
      {"normal pelo numero", R"({"DadosNfse":{"NumeroNfse":"88","SituacaoNfse":1}})", "Normal", 0,
       2, "70", "88"},
      {"nenhuma", R"({"DadosNfse":{"NumeroNfse":"99","SituacaoNfse":1}})", "Normal", 0, 3, "70",
       "88"},
  };
  for (const auto& Caso : Casos) Resposta("GET", "ConsultarNFSeRps", Caso.Corpo);
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    R.NumeroRps = "15";
    Provedor().ConsultaNFSeporRps();
    ASSERT_TRUE(R.Sucesso) << (R.Erros.Count() ? R.Erros.PegaItem(0).Descricao : "");
    EXPECT_EQ(R.DescSituacao, Caso.Situacao);
    EXPECT_EQ(R.DataCanc, Caso.DataCanc);
    EXPECT_EQ(C->NotasFiscais().Count(), Caso.Notas);
    EXPECT_EQ(C->NotasFiscais().PegaItem(0).NFSe.Numero, Caso.NumeroDaNota);
    EXPECT_EQ(C->NotasFiscais().PegaItem(1).NFSe.Numero, Caso.NumeroDaOutra);
  }
  EXPECT_EQ(R.NumeroLote, "");
  EXPECT_EQ(C->NotasFiscais().PegaItem(2).NFSe.Numero, "99");
  bool Salvo = false;
  for (const std::string& Texto : Gravados()) Salvo = Salvo || Texto.find("\"NumeroNfse\":\"70\"") != std::string::npos;
  EXPECT_TRUE(Salvo);

  // A PDF is not read.
  Resposta("GET", "ConsultarNFSe", R"({"DadosNfse":{"NumeroNfse":"71"}})");
  TNFSeConsultaNFSeResponse& Pdf = C->WebService().ConsultaNFSe;
  Pdf.InfConsultaNFSe().NumeroIniNFSe = "71";
  Pdf.InfConsultaNFSe().TipoRetorno = 1;
  Provedor().ConsultaNFSe();
  EXPECT_EQ(Pdf.NumeroNota, "");
  EXPECT_EQ(Pdf.Erros.Count(), 0u);
  EXPECT_EQ(C->NotasFiscais().Count(), 3u);
}

TEST_F(ProvedorBauhaus, SubstituicaoNaoImplementada) {
  PreencheNotaBauhaus(C->NotasFiscais().AdicionaNota().NFSe);
  TNFSeSubstituiNFSeResponse& S = C->WebService().SubstituiNFSe;
  S.PedCanc = "x";
  S.InfCancelamento().NumeroNFSe = "1";
  S.InfCancelamento().MotivoCancelamento = "m";
  try {
    Provedor().SubstituiNFSe();
    ADD_FAILURE() << "sem exceção";
  } catch (const std::exception& E) {
    EXPECT_NE(std::string(E.what()).find("Serviço não implementado para este provedor."),
              std::string::npos)
        << E.what();
  }
  EXPECT_EQ(Recebidas().size(), 0u);
}

TEST_F(ProvedorBauhaus, EnderecoSemHttpsRecusado) {
  TConfigWebServices& W = Provedor().PegaConfigWebServices();
  *W.Producao.Endereco(TOperacaoNFSe::opConsultarNFSeRps) =
      "http://127.0.0.1:" + std::to_string(Falso->Porta()) + Caminho("ConsultarNFSeRps");
  TNFSeConsultaNFSeporRpsResponse& R = C->WebService().ConsultaNFSeporRps;
  R.NumeroRps = "15";
  try {
    Provedor().ConsultaNFSeporRps();
  } catch (const std::exception&) {
  }
  EXPECT_FALSE(R.Sucesso);
  EXPECT_EQ(Recebidas().size(), 0u);
}

TEST(RegistroBauhauseISS, PerfisPassamNaConferencia) {
  TRegistroProvedores Registro;
  Registro.Registra(TnfseProvedor::proBauhaus,
                    FabricaDe<TVEZuNFSeProviderBauhaus>(&PerfilBauhaus()));
  Registro.Registra(TnfseProvedor::proeISS, FabricaDe<TVEZuNFSeProvidereISS>(&PerfileISS()));
  TVEZuNFSeX C(&Registro);
  EXPECT_EQ(ConfereRegistroProvedores(Registro, C, KV_ESQUEMAS_NFSE), std::vector<std::string>());
}

}  // namespace TesteBauhaus
}  // namespace
