// The maintenance quotation's print dialog over a real database, driven
// headless: the keys reach the real form-printing module, which prints each
// quotation's number on a text layout of purpose 8 into a folder queue, or a
// range on a graphic layout into a PDF.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/LibEmailDireto.h"
#include "forms/comum/Rotinas.h"
#include "forms/servicos/SelEmissaoOrcamentoManutencao.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/base/Texto.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/SmtpFalso.h"
#include "tests/forms/LayoutGraficoTeste.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEmissaoManut = TDriverSemJanela;

// Customer 10; quotations 10, 11 and 13 (key 100 + number) of company 1 and
// 12 of company 2, each on its product row; the text layout 80 of purpose 8.
class OrcamentoManutencaoEmissao : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(
        {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
         "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (10, 1, 10, 'MARIA', 'S')",
         "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
         " values (1, 1, 'epson lx-300', 1, 0)"});
    // The value has two parts around the bar: the folder under Amb.Filas that receives the jobs,
    // and a printer name equal, but for case, to the TIPOIMPRESSORA row inserted above. The first
    // test reads the jobs back through Amb.Filas.
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    // Only the first element spells out std::pair; the list's type is deduced from it and the bare
    // braces that follow become the same pair. Number 12 gives key 112 in company 2.
    for (const auto& [Numero, Empresa] : {std::pair{10, 1}, {11, 1}, {13, 1}, {12, 2}}) {
      const std::string Pk = std::to_string(100 + Numero);
      // The quotation goes in before its product row, which refers to it and takes the same key.
      // The customer is set on the product row alone, not on the quotation.
      Sessao.Executa({"insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA) values (" + Pk + ", " +
                          std::to_string(Empresa) + ", " + std::to_string(Numero) + ", '2026-02-10')",
                      "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, DESCRICAOPRODUTO)"
                      " values (" +
                          Pk + ", " + Pk + ", 10, 'FURADEIRA')"});
    }
    // The purpose is read from EmissaoOrcamentoManutencao, so the layout follows a change made
    // there. It prints O.CODIGO, so a job holds numbers such as 10 and not keys such as 110.
    Sessao.Executa(LayoutNumeroTeste(80, EmissaoOrcamentoManutencao.Finalidade, "O.CODIGO"));
    RecarregaConfiguracaoLoja();
  }
  // A click on the box's edit, its text typed over, then Tab.
  static void Digita(TKvDbLookupComboBox& Caixa, const std::string& Texto) {
    DriverEmissaoManut::Clica(*Caixa.Edit());
    // With everything selected, the typed text replaces what the box shows instead of being added
    // to it.
    Caixa.Edit()->SelectAll();
    DriverEmissaoManut::Digita(Texto);
    DriverEmissaoManut::Pressiona(Teclas::VK_TAB);
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

// A range of two quotations, and the quotation the register opens it on,
// printed on the layout with their titles.
TEST_F(OrcamentoManutencaoEmissao, FaixaEOrcamentoImpressos) {
  // Key 0 opens the dialog on no quotation, so the range must be typed; key 113 opens it on
  // quotation 13, and the null codes mean that nothing is typed.
  const struct {
    int Pk;
    const char *Inicial, *Final, *Impressos, *Titulo;
  } Casos[] = {{0, "10", "11", "10 11", "Orcamento 10 a 11"}, {113, nullptr, nullptr, "13", "Orcamento 13"}};
  // Counts jobs across both cases, since they share one queue folder: the range must come out as
  // job 1, both numbers in it, and quotation 13 as job 2.
  int Trabalho = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Impressos);
    std::string Titulo, Caption;
    // Set before the dialog is opened, because the opening call returns only once the handler has
    // clicked BtnSair. The locals captured by reference are therefore filled in by the time they
    // are checked.
    Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
      auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
      Caption = D.Caption();
      D.DbLCBConfiguracao->AtribuiValorChave(TValor::Inteiro32(80));
      if (C.Inicial) {
        Digita(*D.DbLCBCodigoInicial, C.Inicial);
        Digita(*D.DbLCBCodigoFinal, C.Final);
      }
      // Prepared before the click on BtnImprime, as the print configuration is answered while that
      // click is still running.
      Amb.Configura();
      DriverEmissaoManut::Clica(*D.BtnImprime);
      Titulo = D.Titulo();
      DriverEmissaoManut::Clica(*D.BtnSair);
    });
    AbreSelEmissaoOrcamentoManutencao(nullptr, C.Pk, "", false);
    EXPECT_EQ(Caption, "Emissão de Orcamento de Manutenção");
    EXPECT_EQ(Titulo, C.Titulo);
    EXPECT_EQ(NumerosImpressosTeste(Amb.Filas.Trabalho(++Trabalho)), C.Impressos);
    EXPECT_TRUE(Amb.Mensagens().empty());
  }
}

// The range 10 to 11 on graphic layout 81 into a PDF: each quotation on its
// page with its number and its total (100,00 and 250,50).
TEST_F(OrcamentoManutencaoEmissao, FaixaEmPdf) {
  // Keys 110 and 111 are numbers 10 and 11. The fixture gives no totals, and 250.5 shows that the
  // layout pads to two decimals: 250,50.
  Sessao.Executa({"update ORCAMENTOMANUTENCAO set VALORTOTAL = 100 where PK = 110",
                  "update ORCAMENTOMANUTENCAO set VALORTOTAL = 250.5 where PK = 111"});
  Sessao.Executa(LayoutGraficoTeste(81, 1, EmissaoOrcamentoManutencao.Finalidade, "ORCAMENTO GRAFICO",
                                    {{1, "", "ORCAMENTO", 20, 20},
                                     {1, "O.CODIGO", "", 20, 60},
                                     {1, "O.VALORTOTAL", "", 30, 60, "INTEIROS = 6, DECIMAIS = 2"}}));
  TPastaTemporaria Pasta;
  const std::string Pdf = Pasta / "Orcamentos.pdf";
  // The extension belongs to the shared KvAmbiente, not to this test. It is put back right after
  // the dialog returns and before the ASSERT below, which would leave the test early and let "PDF"
  // leak into later ones.
  const std::string Extensao = KvAmbiente().ExtensaoRelatorio();
  KvAmbiente().AtribuiExtensaoRelatorio("PDF");
  std::string Titulo;
  Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
    Digita(*D.DbLCBConfiguracao, "81");
    Digita(*D.DbLCBCodigoInicial, "10");
    Digita(*D.DbLCBCodigoFinal, "11");
    Amb.Configura([](TLibConfigImpressao& Config) {
      // A click toggles the box, so each one is clicked only when it isn't yet in the wanted
      // state: file output on, preview off.
      if (!Config.CKArquivo->Checked()) DriverEmissaoManut::Clica(*Config.CKArquivo);
      if (Config.CKVisualizar->Checked()) DriverEmissaoManut::Clica(*Config.CKVisualizar);
    });
    Amb.SalvaComo(Pdf);
    DriverEmissaoManut::Clica(*D.BtnImprime);
    Titulo = D.Titulo();
    DriverEmissaoManut::Clica(*D.BtnSair);
  });
  AbreSelEmissaoOrcamentoManutencao(nullptr, 0, "", false);
  KvAmbiente().AtribuiExtensaoRelatorio(Extensao);
  EXPECT_EQ(Titulo, "Orcamento 10 a 11");
  // The streamed part is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  ASSERT_TRUE(std::filesystem::exists(Pdf));
  EXPECT_EQ(TextoPaginaPdf(Pdf, 1), "ORCAMENTO 10\n100,00\n");
  EXPECT_EQ(TextoPaginaPdf(Pdf, 2), "ORCAMENTO 11\n250,50\n");
}

// By e-mail, to the tests' fake SMTP through the client's sender: the e-mail
// selection is asked for the product row's customer and contact, its answer
// is the only recipient (no copy), and the printed quotation is attached.
TEST_F(OrcamentoManutencaoEmissao, EmailParaClienteDoProduto) {
  // Started before the configuration row is written, because the row needs the port this server
  // got.
  TSmtpFalso Smtp;
  Sessao.Executa(
      {"update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILUSUARIO,"
       " ENVIOEMAILSENHA, ENVIOEMAILPORTA, ENVIOEMAILUSASSL, ENVIOEMAILUSATLS) values (1, 'conta@empresa.com.br',"
       " '127.0.0.1', 'conta', '" + CriptografaTexto("senha", ConjuntoChavesSenhas) + "', " +
           std::to_string(Smtp.Porta()) + ", 'N', 'N') matching (PK)",
       "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (11, 10, 1, 'JOSE')",
       "update PRODUTOSEMMANUTENCAO set FK_ENTIDADESCONTATO = 11 where PK = 113"});
  GravaIniCliente("eMail", "EnviaEMailDireto", "S");
  // The installed sender and EnviaEmail take the same values in a different order: silent flag,
  // attachments, body and subject against subject, body, attachments and flag. The strings could
  // be swapped without a compile error, so keep the names matched.
  const TEnviaEmail Anterior = InstalaEnviaEmail(
      [](const std::string& Para, const std::string& CC, const std::string& CCO, bool Silencioso,
         const std::string& Anexos, const std::string& Corpo, const std::string& Assunto) {
        EnviaEmail(Para, CC, CCO, Assunto, Corpo, Anexos, Silencioso);
      });
  std::vector<std::string> Selecoes;
  // Only the e-mail selection is answered here; other routines still go to the real opener. Values
  // 0 and 1 come in as the customer and contact keys, and value 2 takes the address out. std::get
  // throws if a key doesn't arrive as an int.
  DefineAberturaRotinasValores([&Selecoes](const std::string& Rotina, TComponent* Dono, std::vector<TValorRotina>& V) {
    if (Rotina != "AbreSelEmailEntidade") return AbreRotinaPorNomeValores(Rotina, Dono, V);
    Selecoes.push_back(std::to_string(std::get<int>(V.at(0))) + " " + std::to_string(std::get<int>(V.at(1))));
    V.at(2) = std::string("maria@cliente.com.br;");
    return 1;
  });
  Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
    auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
    D.DbLCBConfiguracao->AtribuiValorChave(TValor::Inteiro32(80));
    // Registered inside the first handler, just before the click that opens the direct e-mail
    // form. The reference cast throws if another form comes up instead.
    Amb.Driver.QuandoAbrir(
        [](TCustomForm& F) { DriverEmissaoManut::Clica(*dynamic_cast<TLibEmailDireto&>(F).BtnEnviar); });
    DriverEmissaoManut::Clica(*D.BtnEMail);
    DriverEmissaoManut::Clica(*D.BtnSair);
  });
  AbreSelEmissaoOrcamentoManutencao(nullptr, 113, "", false);
  // The sender, the ini key and the routine opener outlive the test, so they are reset before the
  // ASSERT that may leave it. The opener matters most: its lambda refers to the local Selecoes,
  // which is gone once the test ends.
  InstalaEnviaEmail(Anterior);
  GravaIniCliente("eMail", "EnviaEMailDireto", "N");
  DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
  EXPECT_EQ(Selecoes, std::vector<std::string>{"10 11"});
  const std::vector<TMensagemSmtp> Recebidas = Smtp.Recebidas();
  ASSERT_EQ(Recebidas.size(), 1u);
  EXPECT_EQ(Recebidas[0].Para, std::vector<std::string>{"maria@cliente.com.br"});
  // Searches the raw message for the title, wherever in it the title stands.
  EXPECT_NE(Recebidas[0].Dados.find("Orcamento 13"), std::string::npos);
}

}  // namespace
