// The guides of the taxes withheld from a service invoice on a real database,
// driven by keys and clicks: the invoice picked by series and number, the
// due dates, the three guides printed into one PDF of a page each whose text
// pdftotext reads, an unchecked guide left out, and the guides e-mailed to a
// fake SMTP server with the PDF attached.
#include "forms/servicos/SelEmissaoGuiasNotaSaida.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "Ferramentas.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/KvRelatorio.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/cadastros/LibEmailDireto.h"
#include "forms/servicos/ImpressaoGuias.h"
#include "platform/base/Texto.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/SmtpFalso.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverGuias = TDriverSemJanela;

// One page's text, pdftotext's words joined by single blanks.
std::string PaginaGuia(const std::string& Arquivo, int Pagina) {
  std::string Saida;
  const std::string P = std::to_string(Pagina);
  if (Executa({"pdftotext", "-raw", "-f", P, "-l", P, Arquivo, "-"}, &Saida) != 0) return "(falhou)";
  return std::regex_replace(Saida, std::regex("\\s+"), " ");
}

int PaginasGuia(const std::string& Arquivo) {
  const auto Info = InfoPdf(Arquivo);
  const auto I = Info.find("Pages");
  return I == Info.end() ? 0 : std::stoi(I->second);
}

// Company 1 (EMPRESA EMISSORA, CNPJ 11.222.333/0001-81) with its RPS series
// 40 (code 7, model 999); invoice 100 number 123 of 30/11/2026 to
// CONSTRUTORA (CNPJ 11.444.777/0001-61) withholding INSS 110.00, IR 15.00,
// PIS 6.50, COFINS 30.00 and CSLL 10.00: PIS + COFINS + CSLL = 46.50. Their
// guides are due on the 20th of December 2026, a Sunday: the business day
// before is Friday 18/12/26. The DARFs' period is the month's last day,
// 30/11/26. Invoice 101 (124) is cancelled.
class EmissaoGuias : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update EMPRESAS set NOMEREDUZ = 'EMPRESA EMISSORA', CNPJ = '11.222.333/0001-81', ENDERECO = 'RUA DA EMPRESA',"
        " NUMERO = '10', BAIRRO = 'CENTRO', MUNICIPIO = 'CAMPINAS', CEP = '13000-000', FK_ESTADOS = (select first 1 PK"
        " from ESTADOS where SIGLAESTADOS = 'SP') where PK = 1",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'RPS', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO, SEQUENCIAL) values (40, 7, 'RPS', 1,"
        " (select PK from MODELODOCUMENTOFISCAL where CODIGO = '999'), 1, 'S', 'S')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, CNPJ)"
        " values (10, 10, 'CONSTRUTORA', 'S', 1, 'S', '11.444.777/0001-61')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO,"
        " NOTASERVICO, STATUSNOTA, NOMECLIENTE, CNPJ, VALORSERVICO, VALORINSS, VALORIRRETIDO, VALORPISRETIDO,"
        " VALORCOFINSRETIDO, VALORCSLL, VALOROUTROSIMPSERV, TOTALNOTASAIDA) values (100, 1, 40, 10, 123,"
        " date '2026-11-30', 'S', 'N', 'CONSTRUTORA', '11.444.777/0001-61', 1000, 110, 15, 6.5, 30, 10, 46.5,"
        " 828.5)",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO,"
        " NOTASERVICO, STATUSNOTA, NOMECLIENTE, VALORINSS) values (101, 1, 40, 10, 124, date '2026-11-30', 'S', 'C',"
        " 'CONSTRUTORA', 110)",
    });
    RecarregaConfiguracaoLoja();
  }
  static void Digita(TSelEmissaoGuiasNotaSaida& Tela, const char* Nome, const std::string& Texto) {
    auto* Combo = DriverGuias::Procura<TKvDbLookupComboBox>(Tela, Nome);
    ASSERT_NE(Combo, nullptr) << Nome;
    DriverGuias::Clica(*Combo->Edit());
    DriverGuias::Digita(Texto);
    DriverGuias::Pressiona(Teclas::VK_TAB);
  }
  static std::string Texto(TComponent& Tela, const char* Nome) {
    return DriverGuias::Procura<TCustomEdit>(Tela, Nome)->Text();
  }
  static void Clica(TComponent& Tela, const char* Nome) {
    auto* C = DriverGuias::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverGuias::Clica(*C);
  }
  // The print set-up to a PDF named Arquivo, its wait window passed.
  void ParaPdf(const std::string& Arquivo) {
    Amb.Configura([](TLibConfigImpressao& Config) {
      DriverGuias::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) DriverGuias::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Arquivo);
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

// From the menu: the series and the invoice typed; the cancelled one is not
// offered; all three guides in one PDF, a page each with both copies.
TEST_F(EmissaoGuias, TresGuiasComValoresCodigosEVencimentos) {
  const std::string Pdf = Amb.Filas / "guias.pdf";
  std::vector<std::string> Datas, Codigos;
  bool Aberto = false;
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TSelEmissaoGuiasNotaSaida&>(F);
    Digita(Tela, "DbLCBSerieNota", "7");
    Digita(Tela, "DbLCBNotaFiscal", "124");
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_NotaFiscalSaida").AsInteger(), 0);
    Digita(Tela, "DbLCBNotaFiscal", "123");
    for (const char* Nome : {"EDVctoGPS", "EDVctoIR", "EDVctoPisCofinsCSLL"}) Datas.push_back(Texto(Tela, Nome));
    for (const char* Nome : {"ENCodigoGPS", "ENCodigoIR", "ENCodigoPisCofinsCSLL"})
      Codigos.push_back(Utf8::Apara(Texto(Tela, Nome)));
    ParaPdf(Pdf);
    Clica(Tela, "BtnConfirma");
    // Opened from the menu it stays open.
    Aberto = Tela.Visible();
    F.Close();
  });
  AbreSelEmissaoGuiasNotaSaida(nullptr, 0, 0);
  EXPECT_EQ(Datas, (std::vector<std::string>{"18/12/26", "18/12/26", "18/12/26"}));
  EXPECT_EQ(Codigos, (std::vector<std::string>{"2631", "1708", "5952"}));
  EXPECT_TRUE(Aberto);
  // The cancelled invoice's number refused by its combo, nothing else said.
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{"Valor inválido para o campo."});
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  ASSERT_EQ(PaginasGuia(Pdf), 3);
  const std::string Gps = PaginaGuia(Pdf, 1), Irrf = PaginaGuia(Pdf, 2), Pcc = PaginaGuia(Pdf, 3);
  for (const char* Parte :
       {"GUIA DA PREVIDÊNCIA SOCIAL - GPS", "EMPRESA EMISSORA", "RUA DA EMPRESA, 10", "CENTRO 13000-000 CAMPINAS SP",
        "2631", "11/2026", "11.222.333/0001-81", "110,00", "Data de Vencimento: 18/12/26",
        "Retenção INSS Ref. NF: 000123 de 30/11/26", "Emp.: CONSTRUTORA", "CNPJ/CPF: 11.444.777/0001-61"})
    EXPECT_NE(Gps.find(Parte), std::string::npos) << Parte << " em " << Gps;
  for (const auto& [Pagina, Codigo, Valor, Nome] :
       {std::tuple{&Irrf, "1708", "15,00", "IRRF"}, std::tuple{&Pcc, "5952", "46,50", "Pis/Cofins/CSLL"}})
    for (const std::string& Parte :
         {std::string("DARF"), std::string("CONSTRUTORA"), std::string("30/11/26"), std::string("11.444.777/0001-61"),
          std::string(Codigo), std::string("18/12/26"), std::string(Valor),
          "Retenção " + std::string(Nome) + " Ref. NF: 000123 de 30/11/26", std::string("Emp.: EMPRESA EMISSORA")})
      EXPECT_NE(Pagina->find(Parte), std::string::npos) << Parte << " em " << *Pagina;
  // Two copies of each guide on its page: the value in the field and in the total, twice.
  const auto Vezes = [](const std::string& Texto, const std::string& Parte) {
    size_t N = 0;
    for (size_t I = Texto.find(Parte); I != std::string::npos; I = Texto.find(Parte, I + 1)) ++N;
    return N;
  };
  EXPECT_EQ(Vezes(Gps, "110,00"), 4u);
  EXPECT_EQ(Vezes(Pcc, "46,50"), 4u);
}

// From the invoice form: preselected, the IRRF unchecked (no date, no code
// typed) and checked again (its date back), the PIS/COFINS/CSLL unchecked:
// two pages, and the form closes after printing.
TEST_F(EmissaoGuias, GuiaDesmarcadaNaoEImpressa) {
  const std::string Pdf = Amb.Filas / "duas.pdf";
  std::string Desmarcada, Remarcada;
  bool Habilitada = true;
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TSelEmissaoGuiasNotaSaida&>(F);
    Clica(Tela, "CBDarfIR");
    Desmarcada = Texto(Tela, "EDVctoIR");
    Habilitada = DriverGuias::Procura<TControl>(Tela, "ENCodigoIR")->Enabled();
    Clica(Tela, "CBDarfIR");
    Remarcada = Texto(Tela, "EDVctoIR");
    Clica(Tela, "CBDarfPisCofinsCSLL");
    ParaPdf(Pdf);
    Clica(Tela, "BtnConfirma");
  });
  AbreSelEmissaoGuiasNotaSaida(nullptr, 40, 100);
  EXPECT_EQ(Desmarcada, "  /  /  ");
  EXPECT_FALSE(Habilitada);
  EXPECT_EQ(Remarcada, "18/12/26");
  ASSERT_EQ(PaginasGuia(Pdf), 2);
  EXPECT_NE(PaginaGuia(Pdf, 2).find("1708"), std::string::npos);
  EXPECT_EQ(PaginaGuia(Pdf, 2).find("5952"), std::string::npos);
  EXPECT_EQ(PaginaGuia(Pdf, 1).find("5952"), std::string::npos);
}

// By e-mail: the address typed in the mail dialog, the PDF of the guides attached.
TEST_F(EmissaoGuias, GuiasPorEmailComOPdf) {
  TSmtpFalso Smtp;
  Sessao.Executa(
      {"update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILUSUARIO,"
       " ENVIOEMAILSENHA, ENVIOEMAILPORTA, ENVIOEMAILUSASSL, ENVIOEMAILUSATLS) values (1,"
       " 'conta@empresa.com.br', '127.0.0.1', 'conta', '" +
       CriptografaTexto("senha", ConjuntoChavesSenhas) + "', " + std::to_string(Smtp.Porta()) +
       ", 'N', 'N') matching (PK)"});
  GravaIniCliente("eMail", "EnviaEMailDireto", "S");
  const TEnviaEmail Anterior =
      InstalaEnviaEmail([](const std::string& Para, const std::string& CC, const std::string& CCO, bool Silencioso,
                           const std::string& Anexos, const std::string& Corpo, const std::string& Assunto) {
        EnviaEmail(Para, CC, CCO, Assunto, Corpo, Anexos, Silencioso);
      });
  std::function<void(TCustomForm&)> Envia = [&](TCustomForm& Form) {
    auto* Email = dynamic_cast<TLibEmailDireto*>(&Form);
    if (!Email) {
      Amb.Driver.QuandoAbrir(Envia);
      if (auto* Timer = DriverGuias::Procura<TTimer>(Form, "Timer")) Timer->Dispara();
      return;
    }
    DriverGuias::Clica(*Email->ECEmail);
    DriverGuias::Digita("fiscal@construtora.com.br");
    DriverGuias::Clica(*Email->BtnEnviar);
  };
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TSelEmissaoGuiasNotaSaida&>(F);
    Amb.Configura([](TLibConfigImpressao& Config) {
      for (TCheckBox* C : {Config.CKImpressora, Config.CKArquivo, Config.CKVisualizar})
        if (C->Checked()) DriverGuias::Clica(*C);
      if (!Config.CKEmail->Checked()) DriverGuias::Clica(*Config.CKEmail);
    });
    // The wait window of the run passed, the mail dialog filled and sent.
    Amb.Driver.QuandoAbrir(Envia);
    Clica(Tela, "BtnConfirma");
  });
  AbreSelEmissaoGuiasNotaSaida(nullptr, 40, 100);
  Amb.Driver.QuandoAbrir([](TCustomForm&) {});
  InstalaEnviaEmail(Anterior);
  GravaIniCliente("eMail", "EnviaEMailDireto", "N");
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  const std::vector<TMensagemSmtp> Recebidas = Smtp.Recebidas();
  ASSERT_EQ(Recebidas.size(), 1u);
  EXPECT_EQ(Recebidas[0].Para, std::vector<std::string>{"fiscal@construtora.com.br"});
  EXPECT_NE(Recebidas[0].Dados.find("application/pdf"), std::string::npos);
  // The attachment is the guides' PDF.
  const std::string& Dados = Recebidas[0].Dados;
  const size_t Parte = Dados.find("application/pdf");
  ASSERT_NE(Parte, std::string::npos);
  const size_t Inicio = Dados.find("\r\n\r\n", Parte), Fim = Dados.find("\r\n--", Inicio);
  ASSERT_NE(Fim, std::string::npos);
  const std::string Anexo = Amb.Filas / "anexo.pdf";
  std::ofstream(Anexo, std::ios::binary) << DecodificaBase64(
                                                std::regex_replace(Dados.substr(Inicio + 4, Fim - Inicio - 4),
                                                                   std::regex("\\s+"), ""))
                                                .value_or("");
  ASSERT_EQ(PaginasGuia(Anexo), 3);
  EXPECT_NE(PaginaGuia(Anexo, 1).find("110,00"), std::string::npos);
  EXPECT_NE(PaginaGuia(Anexo, 3).find("46,50"), std::string::npos);
}

// Without any print queue nor CUPS printer the guides are refused with
// their message, before any set-up.
TEST_F(EmissaoGuias, SemImpressoraRecusada) {
  KvAmbiente().ArquivoIni = "SemFilasGuias.ini";
  size_t Janelas = 0;
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    Clica(F, "BtnConfirma");
    Janelas = Amb.Driver.Mostrados().size();
    F.Close();
  });
  AbreSelEmissaoGuiasNotaSaida(nullptr, 40, 100);
  KvAmbiente().ArquivoIni = "KovraEmpresarial.ini";
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{MensagemSemImpressoraGuias});
  EXPECT_EQ(Janelas, 1u);
}

}  // namespace
