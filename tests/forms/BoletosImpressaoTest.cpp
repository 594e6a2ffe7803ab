// The boletos of an invoice printed to PDF through the report's set-up and
// the dispatcher's boleto mode, on the server modules in-process: two
// portfolios of Bradesco and Itaú, each group printed with its own bank,
// agency, account and beneficiary, the bank's stored logo on its pages;
// every page's barcode read by zbarimg equals the one the bank layout
// builds, and the typed line printed is checked digit by digit here
// (modulo 10 per field, modulo 11 overall).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Ferramentas.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/printing/KvRelatorio.h"
#include "forms/cadastros/LibEmailDireto.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "tests/comum/SmtpFalso.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/faturamento/DMBoletos.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/LinhaDigitavelTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// The text part of a message, its Base64 decoded.
std::string TextoDaMensagem(const std::string& Dados) {
  const size_t Parte = Dados.find("Content-Type: text/plain");
  if (Parte == std::string::npos) return "";
  const size_t Inicio = Dados.find("\r\n\r\n", Parte);
  const size_t Fim = Dados.find("\r\n--", Inicio);
  if (Inicio == std::string::npos || Fim == std::string::npos) return "";
  return DecodificaBase64(Dados.substr(Inicio + 4, Fim - Inicio - 4)).value_or("");
}

// pdftotext's words joined by single blanks.
std::string TextoDoPdf(const std::string& Arquivo) {
  std::string Saida;
  if (Executa({"pdftotext", "-raw", Arquivo, "-"}, &Saida) != 0) return "(falhou)";
  return std::regex_replace(Saida, std::regex("\\s+"), " ");
}

// The pictures of a PDF as pdfimages lists them: "page:width x height".
std::vector<std::string> ImagensDoPdf(const std::string& Arquivo) {
  std::string Saida;
  if (Executa({"pdfimages", "-list", Arquivo}, &Saida) != 0) return {"(falhou)"};
  std::vector<std::string> Imagens;
  std::istringstream Linhas(Saida);
  std::string Linha;
  // The header and its rule first.
  std::getline(Linhas, Linha);
  std::getline(Linhas, Linha);
  while (std::getline(Linhas, Linha)) {
    std::istringstream Campos(Linha);
    std::string Pagina, Numero, Tipo, Largura, Altura;
    if (Campos >> Pagina >> Numero >> Tipo >> Largura >> Altura)
      Imagens.push_back(Pagina + ":" + Largura + "x" + Altura);
  }
  return Imagens;
}

// Invoice 100 of customer 41 (billing address in Campinas), 1.000,00 in
// installments 11 and 12 of 333,33 on portfolio 7 (Bradesco, the company as
// beneficiary) and 13 of 333,34 on portfolio 8 (Itaú, an account with a
// beneficiary of its own).
class BoletosImpressos : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update EMPRESAS set NOME = 'EMPRESA EMISSORA LTDA', CNPJ = '11.222.333/0001-81', ENDERECO = 'RUA DA EMPRESA', NUMERO = '10',"
        " MUNICIPIO = 'CAMPINAS', CEP = '13000-000', FK_ESTADOS = (select first 1 PK from ESTADOS"
        " where SIGLAESTADOS = 'SP') where PK = 1",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, MENSAGEMBOLETO, ADICHISTTITULONOBOLETO,"
        " COMPROVANTEENTREGABOLETO) values (1, 'OBRIGADO PELA PREFERENCIA', 'S', 'N') matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, CNPJ) values (41, 1, 41,"
        " 'MERCADO CENTRAL LTDA', 'S', '11.444.777/0001-61')",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP,"
        " FK_ESTADOS) values (1, 41, 3, 'AV BRASIL', '500', 'CENTRO', 'CAMPINAS', '13010-000', (select first 1 PK"
        " from ESTADOS where SIGLAESTADOS = 'SP'))",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (100, 1, 41, 123)",
        "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALSAIDA, PAGARRECEBER, DATAEMISSAO,"
        " VALORTOTAL, DESCRICAOHISTORICO) values (10, 1, 41, 100, 'R', '2026-03-01', 1000, 'VENDA A PRAZO')",
        "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (237, 237, 'BRADESCO', 'BRADESCO')",
        "insert into BANCOS (PK, CODIGOBANCO, DESCRICAO, NOMEREDUZIDO) values (341, 341, 'ITAU', 'ITAU')",
        "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA, DIGITOVERIFICADOR) values (1, 237, '1234', '5')",
        "insert into AGENCIAS (PK, FK_BANCOS, CODIGOAGENCIA) values (2, 341, '0057')",
        "insert into BENEFICIARIOCONTACORRENTE (PK, NOME, CNPJ, ENDERECO, CIDADE, UF) values (1,"
        " 'FUNDO DE RECEBIVEIS', '33.000.167/0001-01', 'AV PAULISTA', 'SAO PAULO', 'SP')",
        "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE, DIGITOVERIFICADOR,"
        " IDENTIFICACAOEMPRESA) values (1, 1, 1, '0001234', '6', '4321')",
        "insert into CONTACORRENTE (PK, FK_AGENCIAS, FK_EMPRESAS, CONTACORRENTE, DIGITOVERIFICADOR,"
        " IDENTIFICACAOEMPRESA, FK_BENEFICIARIOCONTACORRENTE) values (2, 2, 1, '12345', '7', '12345', 1)",
        "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, NUMEROULTIMOBOLETO, GERANUMEROBOLETO,"
        " DIASPARAPROTESTO, MENSAGEMBOLETO) values (7, 1, 9, 41, 'S', 5, 'Protestar após <<DiasParaProtesto>> dias')",
        "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, NUMEROULTIMOBOLETO, GERANUMEROBOLETO)"
        " values (8, 2, 109, 300, 'S')",
    });
    for (const auto& [Parcela, Numero, Vencimento, Valor] :
         {std::tuple{11, 1, "2026-04-10", "333.33"}, std::tuple{12, 2, "2026-05-10", "333.33"},
          std::tuple{13, 3, "2026-06-10", "333.34"}})
      Sessao.Executa(
          {"insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA,"
           " FK_TIPOPAGAMENTORECEBIMENTO, DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA,"
           " DATAVENCIMENTO) values (" +
           std::to_string(Parcela) + ", 10, " + std::to_string(Numero) + ", 6, '000123-" + std::to_string(Numero) +
           "/3', " + Valor + ", " + Valor + ", " + Valor + ", '" + Vencimento + "')"});
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

}  // namespace

TEST_F(BoletosImpressos, CadaCarteiraComSeuBancoEOsCodigosLidosDoPdf) {
  // Installment 13 waits while the first two get their Bradesco boletos.
  Sessao.Executa({"update PARCPAGARRECEBER set FK_TIPOPAGAMENTORECEBIMENTO = 5 where PK = 13"});
  ASSERT_TRUE(TDMBoletos().GeraBoletos(100, 7));
  Sessao.Executa({"update PARCPAGARRECEBER set FK_TIPOPAGAMENTORECEBIMENTO = 6 where PK = 13"});
  ASSERT_TRUE(TDMBoletos().GeraBoletos(100, 8));

  const std::string Arquivos[] = {Amb.Filas / "Bradesco.pdf", Amb.Filas / "Itau.pdf"};
  for (const std::string& Arquivo : Arquivos) {
    Amb.Configura([](TLibConfigImpressao& Config) {
        TDriverSemJanela::Clica(*Config.CKArquivo);
        // The PDF is read here, not shown.
        if (Config.CKVisualizar->Checked()) TDriverSemJanela::Clica(*Config.CKVisualizar);
      });
    Amb.SalvaComo(Arquivo);
    Amb.Driver.QuandoAbrir([](TCustomForm& Form) {
      if (auto* Timer = TDriverSemJanela::Procura<TTimer>(Form, "Timer")) Timer->Dispara();
    });
  }
  // Bradesco's logo stored with the bank; Itaú has none.
  Sessao.Executa({"update BANCOS set LOGOBOLETO = x'" + BitmapHexadecimal(280, 60) + "' where PK = 237"});
  TDMBoletos Modulo;
  const std::vector<int> Carteiras = Modulo.AbreBoletosEmitir(100);
  ASSERT_EQ(Carteiras, (std::vector<int>{7, 8}));
  Modulo.ImprimeBoletos(Carteiras);
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();

  // The free field of each bank: Bradesco's agency, portfolio and account,
  // Itaú's portfolio, agency and account.
  const struct {
    int Carteira;
    const char *Banco, *Beneficiario, *Avalista;
    size_t Titulos;
    std::vector<std::pair<size_t, std::string>> Livre;
    // The value in cents in 10 digits and as printed.
    const char *Centavos, *Impresso;
  } Grupos[] = {
      {7, "237", "EMPRESA EMISSORA LTDA", "", 2, {{19, "1234"}, {23, "09"}, {36, "0001234"}}, "0000033333", "333,33"},
      {8,
       "341",
       "FUNDO DE RECEBIVEIS",
       "EMPRESA EMISSORA LTDA",
       1,
       {{19, "109"}, {31, "0057"}, {35, "12345"}},
       "0000033334",
       "333,34"}};
  for (size_t G = 0; G < 2; ++G) {
    SCOPED_TRACE(Grupos[G].Banco);
    ASSERT_TRUE(std::filesystem::exists(Arquivos[G]));
    // The group's titles as the layout builds them.
    Modulo.ConfiguraBancoBeneficiario(Grupos[G].Carteira);
    Modulo.CarregaTitulos(Grupos[G].Carteira);
    ASSERT_EQ(Modulo.VeZuBoletos.ListadeBoletos.Quantidade(), Grupos[G].Titulos);
    EXPECT_NE(Modulo.VeZuBoletos.Cedente.Nome.find(Grupos[G].Beneficiario), std::string::npos);
    const std::string Texto = TextoDoPdf(Arquivos[G]);
    for (size_t T = 0; T < Grupos[G].Titulos; ++T) {
      const TVEZuTitulo& Titulo = Modulo.VeZuBoletos.ListadeBoletos.PegaTitulo(T);
      EXPECT_NE(Titulo.Sacado.SacadoAvalista.NomeAvalista.find(Grupos[G].Avalista), std::string::npos);
      const std::string Codigo = Modulo.VeZuBoletos.Banco.MontaCodigoBarras(Titulo);
      ASSERT_EQ(Codigo.size(), 44u);
      EXPECT_EQ(Codigo.substr(0, 3), Grupos[G].Banco);
      EXPECT_EQ(Codigo.substr(9, 10), Grupos[G].Centavos);
      for (const auto& [Posicao, Parte] : Grupos[G].Livre) EXPECT_EQ(Codigo.substr(Posicao, Parte.size()), Parte);
      EXPECT_EQ(Codigo[4] - '0', Modulo11GeralBoleto(Codigo));
      const std::vector<std::string> Lidos = LeCodigos(Arquivos[G], static_cast<int>(T) + 1);
      EXPECT_EQ(Lidos, std::vector<std::string>{"I2/5:" + Codigo});
      // The typed line printed, recomputed from the barcode.
      std::string Impressa;
      for (char C : Modulo.VeZuBoletos.Banco.MontaLinhaDigitavel(Codigo, Titulo))
        if (std::isdigit(static_cast<unsigned char>(C))) Impressa += C;
      EXPECT_EQ(Impressa, LinhaDigitavelDoCodigo(Codigo));
      EXPECT_EQ(Impressa.substr(37), Grupos[G].Centavos);
      EXPECT_NE(Texto.find(Modulo.VeZuBoletos.Banco.MontaLinhaDigitavel(Codigo, Titulo)), std::string::npos);
    }
    EXPECT_NE(Texto.find("VENDA A PRAZO"), std::string::npos);
    EXPECT_NE(Texto.find("OBRIGADO PELA PREFERENCIA"), std::string::npos);
    EXPECT_NE(Texto.find("MERCADO CENTRAL LTDA"), std::string::npos);
    EXPECT_NE(Texto.find(Grupos[G].Impresso), std::string::npos);
  }
  EXPECT_NE(TextoDoPdf(Arquivos[0]).find("Protestar após 05 dias"), std::string::npos);
  // The logo on the receipt and on the compensation slip of both Bradesco pages.
  EXPECT_EQ(ImagensDoPdf(Arquivos[0]), (std::vector<std::string>{"1:280x60", "1:280x60", "2:280x60", "2:280x60"}));
  EXPECT_EQ(ImagensDoPdf(Arquivos[1]), std::vector<std::string>{});
  // The first printed page kept as an image of the run.
  EXPECT_EQ(Executa({"pdftoppm", "-r", "100", "-png", "-singlefile", "-f", "1", "-l", "1", Arquivos[0],
                     PASTA_SAIDA "/BoletoImpresso"}),
            0);
}

// One message per boleto with its PDF and the body text, to the customer's
// financial addresses and, when the company asks, the invoice's sellers'.
TEST_F(BoletosImpressos, EmailDeCadaBoletoComSeuPdf) {
  TSmtpFalso Smtp;
  Sessao.Executa({
      "update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILUSUARIO,"
      " ENVIOEMAILSENHA, ENVIOEMAILPORTA, ENVIOEMAILUSASSL, ENVIOEMAILUSATLS) values (1, 'conta@empresa.com.br',"
      " '127.0.0.1', 'conta', '" + CriptografaTexto("senha", ConjuntoChavesSenhas) + "', " +
          std::to_string(Smtp.Porta()) + ", 'N', 'N') matching (PK)",
      "update EMPRESAS set TELEFONE = '(19) 3333-4444' where PK = 1",
      "insert into EMPRESAINTERNET (PK, FK_EMPRESAS, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
      " values (1, 1, 2, 'www.empresa.com.br')",
      "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET, FINANCEIRO)"
      " values (1, 41, 1, 'financeiro@mercado.com.br', 'S')",
      "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET, FINANCEIRO)"
      " values (2, 41, 1, 'compras@mercado.com.br', 'N')",
      "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (51, 1, 12, 'ANA')",
      "insert into VENDEDORINTERNET (PK, FK_VENDEDORES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
      " values (1, 51, 1, 'ana@empresa.com.br')",
      "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (1, 100, 51)",
      "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, COPIAVENDEDOREMAILCOBRANCA) values (901, 1, 'S')"
      " matching (FK_EMPRESAS)",
      "update PARCPAGARRECEBER set FK_TIPOPAGAMENTORECEBIMENTO = 5 where PK = 13",
  });
  ASSERT_TRUE(TDMBoletos().GeraBoletos(100, 7));
  GravaIniCliente("eMail", "EnviaEMailDireto", "S");
  const TEnviaEmail Anterior = InstalaEnviaEmail(
      [](const std::string& Para, const std::string& CC, const std::string& CCO, bool Silencioso,
         const std::string& Anexos, const std::string& Corpo, const std::string& Assunto) {
        EnviaEmail(Para, CC, CCO, Assunto, Corpo, Anexos, Silencioso);
      });
  // Each run's boleto made under its wait window, its mail dialog sent.
  std::function<void(TCustomForm&)> Envia = [&](TCustomForm& Form) {
    Amb.Driver.QuandoAbrir(Envia);
    if (auto* Email = dynamic_cast<TLibEmailDireto*>(&Form)) TDriverSemJanela::Clica(*Email->BtnEnviar);
    if (auto* Timer = TDriverSemJanela::Procura<TTimer>(Form, "Timer")) Timer->Dispara();
  };
  Amb.Driver.QuandoAbrir(Envia);
  TDMBoletos Modulo;
  Modulo.EnviaBoletosEmail(Modulo.AbreBoletosEmitir(100));
  Amb.Driver.QuandoAbrir([](TCustomForm&) {});
  InstalaEnviaEmail(Anterior);
  GravaIniCliente("eMail", "EnviaEMailDireto", "N");
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  const std::vector<TMensagemSmtp> Recebidas = Smtp.Recebidas();
  ASSERT_EQ(Recebidas.size(), 2u);
  for (size_t K = 0; K < 2; ++K) {
    SCOPED_TRACE(K);
    EXPECT_EQ(Recebidas[K].Para, (std::vector<std::string>{"ana@empresa.com.br", "financeiro@mercado.com.br"}));
    EXPECT_EQ(TextoDaMensagem(Recebidas[K].Dados),
              "Segue em anexo boleto " + std::to_string(42 + K) + " referente ao documento 123-" + std::to_string(K + 1) +
                  "/3 com vencimento em 10/0" + std::to_string(4 + K) +
                  "/2026.\r\rFavor confirmar o recebimento deste email.\r\rAtenciosamente,\r\r"
                  "EMPRESA EMISSORA LTDA\rFone: (19) 3333-4444\rwww.empresa.com.br");
    EXPECT_NE(Recebidas[K].Dados.find("application/pdf"), std::string::npos);
    EXPECT_NE(Recebidas[K].Dados.find("Boleto Nro." + std::to_string(42 + K) + ".pdf"), std::string::npos);
  }
}
