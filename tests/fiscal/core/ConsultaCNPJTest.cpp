/*
 * Runs the CNPJ and CPF lookups against a local fake of the site, so that requests and parsed
 * fields can both be compared. SiteFalso joins the fake server to a client pointed at it; a test
 * queues the answers, runs the client, then reads back what the server received. CamposDoCartao,
 * Cartao and RespostaCartao build the result page in three steps, so a case can drop one field
 * before the page is made. Failures are compared by message through Erro.
 */
#include "fiscal/core/ConsultaCNPJ.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

#include "platform/base/Codificacao.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/comum/ServicoFalso.h"

namespace {

const std::string CaminhoCaptcha = "/Servicos/cnpjreva/captcha/gerarCaptcha.asp";
const std::string CaminhoConsulta = "/Servicos/cnpjreva/valida.asp";
// Getting this page back is no result and no error for the client: it must post the same form
// again.
const std::string PaginaSolicitacao =
    "<html><b>Captcha Sonoro</b> Digite o número de CNPJ da empresa e clique em Consultar</html>";

using TCampos = std::vector<std::pair<std::string, std::string>>;

// The card as the site prints it: each label and value in a font tag of its
// own line, empty values as blank lines.
TCampos CamposDoCartao() {
  return {
      {"NÚMERO DE INSCRIÇÃO", "11.222.333/0001-81\n<br><font><b>MATRIZ</b></font>"},
      {"DATA DE ABERTURA", "15/03/2001"},
      {"NOME EMPRESARIAL", "EMPRESA  EXEMPLO&nbsp; LTDA"},
      {"TÍTULO DO ESTABELECIMENTO (NOME DE FANTASIA)", "********"},
      {"PORTE", "DEMAIS"},
      {"CÓDIGO E DESCRIÇÃO DA ATIVIDADE ECONÔMICA PRINCIPAL",
       "62.01-5-01 - Desenvolvimento de programas de computador sob encomenda"},
      {"CÓDIGO E DESCRIÇÃO DAS ATIVIDADES ECONÔMICAS SECUNDÁRIAS",
       "62.02-3-00 - Desenvolvimento e  licenciamento de programas\n"
       "<br><b>63.11-9-00 - Tratamento de dados</b>"},
      {"CÓDIGO E DESCRIÇÃO DA NATUREZA JURÍDICA", "206-2 - Sociedade Empresária Limitada"},
      {"LOGRADOURO", "R  DAS FLORES"},
      {"NÚMERO", "100"},
      {"COMPLEMENTO", "SALA 2"},
      {"CEP", "01.001-000"},
      {"BAIRRO/DISTRITO", "CENTRO"},
      {"MUNICÍPIO", "***SAO PAULO"},
      {"UF", "SP"},
      {"ENDEREÇO ELETRÔNICO", ""},
      {"TELEFONE", "(11) 3333-4444"},
      {"ENTE FEDERATIVO RESPONSÁVEL (EFR)", "*****"},
      {"SITUAÇÃO CADASTRAL", "ATIVA"},
      {"DATA DA SITUAÇÃO CADASTRAL", "20/05/2005"},
      {"MOTIVO DE SITUAÇÃO CADASTRAL", "&nbsp;"},
      {"SITUAÇÃO ESPECIAL", "********"},
      {"DATA DA SITUAÇÃO ESPECIAL", "********"},
  };
}

// Keeps the order of Campos and puts each label and each value on a line of its own. A value that
// holds a line break, such as the secondary activities, spreads over several lines of the page.
std::string Cartao(const TCampos& Campos) {
  std::string Html = "<html><body><table>\n";
  for (const auto& [Rotulo, Valor] : Campos)
    Html += "<tr><td>\n  <font size=\"1\">" + Rotulo + "</font>\n<br>\n  <font><b>" + Valor +
            "</b></font>\n</td></tr>\n";
  return Html + "</table></body></html>\n";
}

// The card served as the site does, in Windows-1252.
TRespostaFalsa RespostaCartao(const TCampos& Campos) {
  return {200, Utf8ParaWindows1252(Cartao(Campos)), "text/html; charset=iso-8859-1"};
}

// Member order matters: T must exist before Servico takes its paths, and Consulta, declared last,
// is destroyed before the server it talks to.
struct SiteFalso {
  const TCertificadosTeste& T = CertificadosTeste();
  TServicoFalso Servico{{T.ServidorCertificado().string(), T.ServidorChave().string(), ""}};
  TVEZuConsultaCNPJ Consulta;
  SiteFalso() {
    Consulta.UrlServico = Servico.Url("");
    // The client has to trust the test authority that goes with the server's certificate files.
    Consulta.Http.ArquivoCA = T.CA().string();
  }
};

// A complete IBGE cache, so the lookup needs no network.
struct PastaIbge {
  // The process id keeps test processes running side by side apart. Two objects alive in one
  // process would share the folder, and the first one destroyed would delete it for both. Cache is
  // built from Pasta, so Pasta must stay declared first.
  std::filesystem::path Pasta = std::filesystem::temp_directory_path() /
                                ("kv-cnpj-ibge-" + std::to_string(getpid()));
  std::string Cache = (Pasta / "VEZuIBGE.txt").string();
  PastaIbge() {
    std::filesystem::create_directories(Pasta);
    // A folder left by an interrupted run may carry the same process id; overwriting keeps its old
    // cache from making the copy fail.
    std::filesystem::copy_file(std::string(KV_PASTA_FIXTURES) + "/fiscal/core/VEZuIBGE.txt",
                               Cache, std::filesystem::copy_options::overwrite_existing);
  }
  ~PastaIbge() { std::filesystem::remove_all(Pasta); }
};

// Gives the message of what Acao threw, or an empty text if it returned normally, so a missing
// error shows up as a failed comparison. Exceptions not derived from std::exception pass through.
std::string Erro(const std::function<void()>& Acao) {
  try {
    Acao();
  } catch (const std::exception& E) {
    return E.what();
  }
  return "";
}

}  // namespace

TEST(ConsultaCNPJ, CaptchaEConsultaNaMesmaSessao) {
  SiteFalso Site;
  Site.Servico.Responde("GET", CaminhoCaptcha, "",
                        {200, "\x89PNG imagem", "image/png", 0,
                         {{"Set-Cookie", "ASPSESSIONID=abc123; path=/"}}});
  // The site shows its request page twice before the card.
  Site.Servico.Responde("POST", CaminhoConsulta, "",
                        {200, PaginaSolicitacao, "text/html; charset=utf-8"});
  Site.Servico.Responde("POST", CaminhoConsulta, "",
                        {200, PaginaSolicitacao, "text/html; charset=utf-8"});
  Site.Servico.Responde("POST", CaminhoConsulta, "", RespostaCartao(CamposDoCartao()));

  std::string Imagem;
  Site.Consulta.BaixaCaptcha(Imagem);
  EXPECT_EQ(Imagem, "\x89PNG imagem");

  PastaIbge Ibge;
  Site.Consulta.ConsultaIbge.CacheArquivo = Ibge.Cache;
  Site.Consulta.PesquisarIBGE = true;
  // The spaces around the captcha text must be trimmed and the rest percent-encoded: " a b&9 "
  // becomes a%20b%269, where %26 is the ampersand and the 9 after it is plain text. The CNPJ loses
  // its punctuation.
  ASSERT_TRUE(Site.Consulta.Consulta("11.222.333/0001-81", " a b&9 "));

  const std::vector<TRequisicaoRecebida> Recebidas = Site.Servico.Recebidas();
  ASSERT_EQ(Recebidas.size(), 4u);
  // Request 0 is the captcha GET. The three after it are the posts, two answered with the request
  // page and one with the card, and all three must be identical.
  for (size_t I = 1; I < 4; ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(Recebidas[I].Metodo, "POST");
    EXPECT_EQ(Recebidas[I].Corpo,
              "origem=comprovante&cnpj=11222333000181&txtTexto_captcha_serpro_gov_br=a%20b%269"
              "&search_type=cnpj");
    EXPECT_EQ(Recebidas[I].MimeType, "application/x-www-form-urlencoded");
    const std::string Cookies = Recebidas[I].Cabecalho("Cookie");
    // The session cookie came with the captcha image and has to return with each post. No answer
    // queued here sets flag=1, so the client must add that one itself.
    EXPECT_NE(Cookies.find("ASPSESSIONID=abc123"), std::string::npos) << Cookies;
    EXPECT_NE(Cookies.find("flag=1"), std::string::npos) << Cookies;
    EXPECT_EQ(Recebidas[I].Cabecalho("Referer"),
              "http://127.0.0.1:" + std::to_string(Site.Servico.Porta()) +
                  "/Servicos/cnpjreva/Cnpjreva_Solicitacao_CS.asp");
  }

  const TVEZuConsultaCNPJ& C = Site.Consulta;
  EXPECT_EQ(C.CNPJ, "11.222.333/0001-81");
  EXPECT_EQ(C.EmpresaTipo, "MATRIZ");
  EXPECT_EQ(C.Abertura, EncodeDate(2001, 3, 15));
  // Without the third argument of Consulta, repeated spaces stay. The entity turns into a space,
  // which together with the plain space after it gives the two before LTDA.
  EXPECT_EQ(C.RazaoSocial, "EMPRESA  EXEMPLO  LTDA");
  EXPECT_EQ(C.Porte, "DEMAIS");
  // The secondary activities become one entry per line, and here double spaces are reduced even
  // though the caller did not ask for it.
  EXPECT_EQ(C.CNAE2, (std::vector<std::string>{
                         "62.02-3-00 - Desenvolvimento e licenciamento de programas",
                         "63.11-9-00 - Tratamento de dados"}));
  EXPECT_EQ(C.NaturezaJuridica, "206-2 - Sociedade Empresária Limitada");
  EXPECT_EQ(C.Endereco, "R  DAS FLORES");
  EXPECT_EQ(C.Numero, "100");
  EXPECT_EQ(C.CEP, "01001-000");
  EXPECT_EQ(C.Cidade, "SAO PAULO");
  EXPECT_EQ(C.UF, "SP");
  EXPECT_EQ(C.EndEletronico, "");
  EXPECT_EQ(C.Telefone, "(11) 3333-4444");
  EXPECT_EQ(C.Situacao, "ATIVA");
  EXPECT_EQ(C.DataSituacao, EncodeDate(2005, 5, 20));
  EXPECT_EQ(C.MotivoSituacaoCad, "");
  // A date printed as asterisks reads as 0, just as the entity alone gives an empty text above.
  EXPECT_EQ(C.DataSituacaoEspecial, 0);
  EXPECT_EQ(C.IBGE_Municipio, "3550308");
  EXPECT_EQ(C.LeIBGE_UF(), "35");
}

TEST(ConsultaCNPJ, EspacosDuplosRemovidos) {
  SiteFalso Site;
  Site.Servico.Responde("POST", CaminhoConsulta, "", RespostaCartao(CamposDoCartao()));
  // The third argument reduces runs of spaces to one. PesquisarIBGE is not set in this test, so
  // the city code stays empty although the card names the city.
  ASSERT_TRUE(Site.Consulta.Consulta("11222333000181", "abc", true));
  EXPECT_EQ(Site.Consulta.RazaoSocial, "EMPRESA EXEMPLO LTDA");
  EXPECT_EQ(Site.Consulta.Endereco, "R DAS FLORES");
  EXPECT_EQ(Site.Consulta.IBGE_Municipio, "");
}

TEST(ConsultaCNPJ, Erros) {
  SiteFalso Site;
  // Only the last check digit differs from the valid number. It must be refused before anything is
  // sent, which the empty request list confirms.
  EXPECT_EQ(Erro([&] { Site.Consulta.Consulta("11.222.333/0001-82", "abc"); }), "CNPJ inválido.");
  EXPECT_TRUE(Site.Servico.Recebidas().empty());

  TCampos SemNome = CamposDoCartao();
  // Index 2 is NOME EMPRESARIAL. A card lacking just that label counts as no data, even with the
  // other fields present.
  SemNome.erase(SemNome.begin() + 2);
  const std::pair<std::string, std::string> Casos[] = {
      {"<p>Imagem com os caracteres anti robô</p>", "Catpcha errado."},
      {"<p>Erro na Consulta</p>", "Erro na Consulta. Atualize o Captcha"},
      {"Não existe no Cadastro de Pessoas Jurídicas o número de CNPJ informado. Verifique se o "
       "mesmo foi digitado corretamente.",
       "Não existe no Cadastro de Pessoas Jurídicas o número de CNPJ informado. Verifique se o "
       "mesmo foi digitado corretamente."},
      {"Sistem a. No momento não podemos atender a sua solicitação. Por favor tente mais tarde.",
       "Erro no site da receita federal. Tente mais tarde."},
      {Cartao(SemNome), "Não foi possível obter os dados."},
  };
  for (const auto& [Pagina, Mensagem] : Casos) {
    SCOPED_TRACE(Mensagem);
    // A new server and client for each case, so no queued answer or cookie of one case reaches the
    // next.
    SiteFalso Outro;
    Outro.Servico.Responde("POST", CaminhoConsulta, "", {200, Pagina, "text/html; charset=utf-8"});
    EXPECT_EQ(Erro([&] { Outro.Consulta.Consulta("11222333000181", "abc"); }), Mensagem);
  }

  Site.Servico.Responde("GET", CaminhoCaptcha, "", {500, "falhou", "text/plain"});
  std::string Imagem;
  // rfind with position 0 is a starts-with test: it gives 0 only if the message begins with this
  // text. What follows the line break is left open.
  EXPECT_EQ(Erro([&] { Site.Consulta.BaixaCaptcha(Imagem); })
                .rfind("Erro na hora de fazer o download da imagem do captcha.\r\n", 0),
            0u);
}

TEST(ConsultaCNPJ, LimpaHtmlApagaORotulo) {
  // LimpaHtml finds the label after trimming, removes that line and returns the one that took its
  // place. The first call leaves ME, PORTE, EPP and the second leaves ME, EPP; the third finds no
  // label, returns an empty text and removes nothing. Repeated labels are thus read in page order,
  // so the order of calls matters.
  std::vector<std::string> Linhas = {" PORTE ", "ME", "PORTE", "EPP"};
  EXPECT_EQ(TVEZuConsultaCNPJ::LimpaHtml(Linhas, "PORTE"), "ME");
  EXPECT_EQ(TVEZuConsultaCNPJ::LimpaHtml(Linhas, "PORTE"), "EPP");
  EXPECT_EQ(TVEZuConsultaCNPJ::LimpaHtml(Linhas, "PORTE"), "");
  EXPECT_EQ(Linhas, (std::vector<std::string>{"ME", "EPP"}));
}

TEST(ConsultaCPF, EnderecosDaTabelaOuDoArquivo) {
  TVEZuConsultaCPF Cpf;
  // Stops the test here if the table is too short, since the next checks index entries 2 and 3.
  ASSERT_GE(Cpf.Servicos.size(), 5u);
  EXPECT_EQ(Cpf.Servicos[2], "[ENDERECOS]");
  EXPECT_NE(Cpf.Servicos[3].find("/Servicos/CPF/ConsultaSituacao/ConsultaPublicaSonoro.asp"),
            std::string::npos);

  const std::filesystem::path Arquivo =
      std::filesystem::temp_directory_path() / ("kv-cpf-" + std::to_string(getpid()) + ".ini");
  GravaArquivo(Arquivo, "[ENDERECOS]\r\nCAPTCH=https://127.0.0.1/captcha\r\n");
  // Naming the file is not enough; CarregaServicos reads it. The lines of the file then replace
  // the whole table instead of being added to it, without their line ends.
  Cpf.AtribuiIniServicos(Arquivo.string());
  Cpf.CarregaServicos();
  EXPECT_EQ(Cpf.Servicos, (std::vector<std::string>{"[ENDERECOS]", "CAPTCH=https://127.0.0.1/captcha"}));
  std::filesystem::remove(Arquivo);
}
