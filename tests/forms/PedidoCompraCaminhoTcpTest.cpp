// A purchase order's road through a real server on 127.0.0.1: typed on its
// form with three items, their taxes, the delivery date and a plan of three
// installments, saved; approved in "Muda a Situação do Pedido"; printed from
// the toolbar on a graphic layout into a PDF whose page is compared with the
// expected one; sent by e-mail to a fake SMTP on 127.0.0.1; copied by
// "Duplica Pedido": the copy open, numbered anew, with the same items and
// nothing of them delivered.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Ferramentas.h"
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/KvRelatorio.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/LibEmailDireto.h"
#include "forms/compras/CadPedidoCompra.h"
#include "forms/compras/MudaStatusPedidoCompra.h"
#include "forms/compras/SelDuplicaPedidoCompra.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/base/DataHora.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "platform/data/Field.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/SmtpFalso.h"
#include "tests/forms/PedidoCompraTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverCaminhoCompra = TDriverSemJanela;
using TTextosCaminhoCompra = std::vector<std::string>;

// The registrations of the typed orders, the graphic layout 50 of the
// purchase orders (title and number, per item its description, quantity and
// total, the order's net total) and the company's mail account on the fake
// SMTP.
class CaminhoPedidoCompraTcp : public ::testing::Test {
protected:
  // Everything a test changes outside the database is either saved here or has a known value to go
  // back to in TearDown. The rows are written before RecarregaConfiguracaoLoja is called, so keep
  // new configuration inserts above that call.
  void SetUp() override {
    Sessao.Executa(CadastroPedidoTcp);
    // The configuration row is written with "update or insert", so it works whether or not PK 1
    // exists already. The port comes from the running fake server, and the password is encrypted
    // with ConjuntoChavesSenhas before it is stored.
    Sessao.Executa({
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO,"
        " TAMANHOFORMULARIO, LINHASPORPOLEGADA, NFSPRENUMERADA, LOOPVARIAVEL, EJECTNOFINAL, GRAFICO, RETRATO,"
        " NUMERODEVIAS, MARGEMSUPERIOR, MARGEMESQUERDA) values (50, 50, 'PEDIDO', 1, 1, 66, 6, 'N', 'N', 'N', 'S',"
        " 'S', 1, 0, 0)",
        "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL,"
        " QUANTIDADELINHAS) values (501, 50, 1, 0, 0, 1)",
        "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, QUANTIDADELINHAS,"
        " ALTURABANDA, DISTANCIAENTRELINHAS) values (502, 50, 2, 60, 40, 5, 4)",
        "update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILUSUARIO,"
        " ENVIOEMAILSENHA, ENVIOEMAILPORTA, ENVIOEMAILUSASSL, ENVIOEMAILUSATLS) values (1, 'compras@empresa.com.br',"
        " '127.0.0.1', 'compras', '" +
            CriptografaTexto("senha", ConjuntoChavesSenhas) + "', " + std::to_string(Smtp.Porta()) +
            ", 'N', 'N') matching (PK)",
    });
    // Despite its name this is a fragment of an SQL "set" clause, which Campo puts into an update.
    // Callers extend it with a leading comma, as in ", INTEIROS = 8, DECIMAIS = 2".
    const std::string Fonte = "NOMEFONTE = 'Arial', TAMANHOFONTE = 10, COMPRIMENTO = 60, ALINHAMENTO = 'E'";
    Campo(501, "", "PEDIDO DE COMPRA", 20, 20, Fonte);
    Campo(501, "P.CODIGOPEDIDO", "", 20, 80, Fonte);
    Campo(501, "P.TOTALLIQUIDO", "", 30, 80, Fonte + ", INTEIROS = 8, DECIMAIS = 2");
    Campo(502, "I.DESCRICAOPRODUTO", "", 0, 20, Fonte);
    Campo(502, "I.QUANTIDADE", "", 0, 80, Fonte + ", INTEIROS = 4, DECIMAIS = 0");
    Campo(502, "I.VALORTOTAL", "", 0, 110, Fonte + ", INTEIROS = 6, DECIMAIS = 2");
    RecarregaConfiguracaoLoja();
    GravaIniCliente("eMail", "EnviaEMailDireto", "S");
    // Read before the next line overwrites it, or TearDown would put "PDF" back as if it had been
    // the earlier value.
    FExtensao = KvAmbiente().ExtensaoRelatorio();
    KvAmbiente().AtribuiExtensaoRelatorio("PDF");
    // The installed function and EnviaEmail take the same values in a different order: here
    // Anexos, Corpo, Assunto come last, there Assunto, Corpo, Anexos come before Silencioso. The
    // texts share one type, so a swapped pair would still compile. The previous sender is returned
    // and kept for TearDown.
    FEnviaEmail =
        InstalaEnviaEmail([](const std::string& Para, const std::string& CC, const std::string& CCO, bool Silencioso,
                             const std::string& Anexos, const std::string& Corpo, const std::string& Assunto) {
          EnviaEmail(Para, CC, CCO, Assunto, Corpo, Anexos, Silencioso);
        });
  }
  // Runs even when an ASSERT ends the test early. Resetting the routine opener matters most: the
  // test installs a lambda that refers to one of its local vectors, which is gone by the time the
  // test body has returned.
  void TearDown() override {
    InstalaEnviaEmail(FEnviaEmail);
    KvAmbiente().AtribuiExtensaoRelatorio(FExtensao);
    GravaIniCliente("eMail", "EnviaEMailDireto", "N");
    DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
  }
  // A field of the layout's area: a catalogue field of the purchase orders or a fixed text.
  void Campo(int Area, const std::string& Catalogo, const std::string& Texto, int Linha, int Coluna,
             const std::string& Extra) {
    // The internal name is looked up only among the tables of purpose 1, the purpose given to
    // layout 50. A name not found there gives null, just as a fixed text does, so a misspelt name
    // shows up only in the printed page.
    const std::string Fonte =
        Catalogo.empty() ? "null"
                         : "(select D.PK from CAMPOSFORMULARIODISPONIVEIS D join TABELASDISPONIVEIS T on"
                           " T.PK = D.FK_TABELASDISPONIVEIS where T.FK_FINALIDADEFORMULARIO = 1 and D.NOMEINTERNO = '" +
                               Catalogo + "')";
    // The counter starts at 0, so the six fields of SetUp get the keys 1 to 6.
    const std::string Pk = std::to_string(++FCampos);
    // The insert fills in defaults and the update then lets Extra replace some of them: the
    // order's total goes from 6 integer digits and 0 decimals to 8 and 2, while the title keeps 6
    // and 0. The order of the two statements matters, since the update needs the row.
    Sessao.Executa(
        {"insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS,"
         " TEXTOFIXO, LINHA, COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE,"
         " INTEIROS, DECIMAIS, SEPARADORMILHAR, OCORRENCIA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO)"
         " values (" +
             Pk + ", " + std::to_string(Area) + ", " + Fonte + ", " + (Texto.empty() ? "null" : "'" + Texto + "'") +
             ", " + std::to_string(Linha) + ", " + std::to_string(Coluna) +
             ", 0, 'N', 'N', 'N', 'N', 'N', 6, 0, 'N', 1, 1, 1)",
         "update CAMPOSFORMULARIOSELECIONADOS set " + Extra + " where PK = " + Pk});
  }
  // Gives only the messages added since the count Antes was taken: with 2 before and 3 now, the
  // third alone. The list is copied first so that both iterators belong to the same vector.
  TTextosCaminhoCompra Desde(size_t Antes) const {
    const TTextosCaminhoCompra Todos = Amb.Mensagens();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // An empty result means that the click brought up no message. A control that isn't found also
  // returns an empty list, so in that case the failure comes from EXPECT_NE and not from the
  // caller's comparison. ASSERT_NE can't be used here because the method returns a value.
  TTextosCaminhoCompra Clique(TCustomForm& Tela, const std::string& Nome) {
    const size_t Antes = Amb.Mensagens().size();
    auto* C = DriverCaminhoCompra::Procura<TControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (C) DriverCaminhoCompra::Clica(*C);
    return Desde(Antes);
  }
  TTextosCaminhoCompra Digita(TCustomForm& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverCaminhoCompra::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    // In a lookup combo the keys must go to its inner edit, not to the combo itself. The old text
    // is selected so that typing replaces it, and Tab leaves the field, so messages raised on
    // leaving are part of the result.
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    const size_t Antes = Amb.Mensagens().size();
    DriverCaminhoCompra::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    DriverCaminhoCompra::Digita(Texto);
    DriverCaminhoCompra::Pressiona(Teclas::VK_TAB);
    return Desde(Antes);
  }
  // The menu item of the toolbar button's menu clicked.
  void Menu(TCustomForm& Tela, const std::string& Botao, const std::string& Item) {
    // A failed ASSERT leaves only this method and the caller goes on, so callers check the effect
    // of the menu item themselves.
    ASSERT_EQ(Clique(Tela, Botao), TTextosCaminhoCompra{});
    auto* I = dynamic_cast<TMenuItem*>(Tela.FindComponent(Item));
    ASSERT_NE(I, nullptr) << Item;
    I->Click();
  }
  std::string Le(const std::string& Sql) { return Sessao.Valor(Sql); }

  // Declared before the session, so it is built first and destroyed last: its port is known when
  // SetUp stores it, and the server outlives the session.
  TSmtpFalso Smtp;
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TAmbienteRelatorio Amb;
  TPastaTemporaria Pasta;
  int FCampos = 0;
  TEnviaEmail FEnviaEmail;
  std::string FExtensao;
};

// pdftotext's page with each run of blanks as one, the lines without
// trailing blanks and the blank lines left out.
std::string PaginaComoTexto(const std::string& Pdf) {
  std::string Texto;
  EXPECT_EQ(Executa({"pdftotext", "-layout", "-f", "1", "-l", "1", Pdf, "-"}, &Texto), 0);
  std::string Pagina;
  std::istringstream Linhas(Texto);
  for (std::string Linha; std::getline(Linhas, Linha);) {
    // Blanks are collapsed first, so that removing one blank at each end is enough: "  A1   6 "
    // becomes " A1 6 " and then "A1 6". The form feed is in the set because pdftotext ends a page
    // with one; a line holding only that becomes empty and is dropped.
    Linha = std::regex_replace(Linha, std::regex("[ \t\f\r]+"), " ");
    Linha = std::regex_replace(Linha, std::regex("^ | $"), "");
    if (!Linha.empty()) Pagina += Linha + "\n";
  }
  return Pagina;
}

}  // namespace

// A1: 6 x 100,00 with IPI 60,00 and ST 94,32; B1: 5 x 20,00 and 2 x 30,00:
// 760,00 + 60,00 + 94,32 = 914,32 in three installments.
TEST_F(CaminhoPedidoCompraTcp, PedidoDigitadoAprovadoImpressoEnviadoEDuplicado) {
  // Without this check the test could pass over another transport and prove nothing about the
  // server's road.
  ASSERT_TRUE(Sessao.PorTcp());
  const std::string Pdf = Pasta / "PedidoCompra.pdf";
  std::vector<std::string> Selecoes;
  // Only the choice of the e-mail address is answered here; other routines go on to the usual
  // opener. The first value brings the entity's key, which is recorded, and the third takes the
  // chosen address back. Returning 1 stands for a choice made.
  DefineAberturaRotinasValores([&Selecoes](const std::string& Rotina, TComponent* Dono, std::vector<TValorRotina>& V) {
    if (Rotina != "AbreSelEmailEntidade") return AbreRotinaPorNomeValores(Rotina, Dono, V);
    Selecoes.push_back(std::to_string(std::get<int>(V.at(0))));
    V.at(2) = std::string("vendas@acomineiro.com.br;");
    return 1;
  });
  // These live outside the form's callback because the checks made after the form closes need
  // them.
  int Gerado = 0;
  std::string Pk, Numero;
  Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadPedidoCompra&>(F);
    ASSERT_EQ(Clique(Tela, "BtnInclue"), TTextosCaminhoCompra{});
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "21"), TTextosCaminhoCompra{});
    EXPECT_EQ(Digita(Tela, "DbLCBFornecedor", "10"), TTextosCaminhoCompra{});
    // The date is typed as digits without separators, and counted from today so that it lies ahead
    // on whatever day the test runs.
    EXPECT_EQ(Digita(Tela, "DBEDDataEntrega", FormatDateTime("ddmmyyyy", Date() + 10)), TTextosCaminhoCompra{});
    auto* Itens = DriverCaminhoCompra::Procura<TTabSheet>(Tela, "TabItens");
    ASSERT_NE(Itens, nullptr);
    Itens->PageControl()->SetActivePage(Itens);
    // An empty price leaves the unit price as the form filled it in, which for A1 must come to
    // 100,00. B1 comes twice at different prices and must stay as two items.
    for (const auto& [Produto, Quantidade, Preco] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"A1", "6", ""}, {"B1", "5", "20,00"}, {"B1", "2", "30,00"}}) {
      SCOPED_TRACE(Produto);
      ASSERT_EQ(Clique(Tela, "BtnInclueItensPedido"), TTextosCaminhoCompra{});
      EXPECT_EQ(Digita(Tela, "DbLCBProduto", Produto), TTextosCaminhoCompra{});
      EXPECT_EQ(Digita(Tela, "DBEDQuantidade", Quantidade), TTextosCaminhoCompra{});
      if (*Preco) {
        EXPECT_EQ(Digita(Tela, "DBEDValorUnitarioBruto", Preco), TTextosCaminhoCompra{});
      }
      EXPECT_EQ(Clique(Tela, "BtnGravaItensPedido"), TTextosCaminhoCompra{});
    }
    // If the form is already inserting another item after the last save, that blank item is
    // cancelled before the order itself is saved.
    if (Tela.cdsItensPedidoCompra().State() == TDataSetState::dsInsert) Clique(Tela, "BtnCancelaItensPedido");
    // No step above types the installments: they must be there already, before the order is saved.
    EXPECT_EQ(Tela.cdsDefParcelasPedido().RecordCount(), 3);
    ASSERT_EQ(Clique(Tela, "BtnGrava"), TTextosCaminhoCompra{});
    ASSERT_FALSE(Tela.DataSet().EmEdicao());
    Pk = Tela.DataSet().FieldByName("PK").AsString();
    Numero = Tela.DataSet().FieldByName("CODIGOPEDIDO").AsString();

    // Approved: from open to situation 2, the dialog closing after the change.
    Amb.Driver.QuandoAbrir([&](TCustomForm& M) {
      // The dialog must come with this order chosen. BtnPesquisa comes before the new situation is
      // typed, as it is what must put cdsMudaStatus in edit mode.
      auto& D = dynamic_cast<TMudaStatusPedidoCompra&>(M);
      EXPECT_EQ(ChaveEscolhida(*D.DbLCBDocumento), std::stoi(Pk));
      EXPECT_EQ(Clique(D, "BtnPesquisa"), TTextosCaminhoCompra{});
      ASSERT_TRUE(D.cdsMudaStatus.EmEdicao());
      EXPECT_EQ(Digita(D, "DBLCBSituacaoPedido", "2"), TTextosCaminhoCompra{});
      EXPECT_EQ(Clique(D, "BtnConfirma"), TTextosCaminhoCompra{});
      EXPECT_EQ(D.ModalResult(), mrOk);
    });
    Menu(Tela, "BtnOutrasOpcoes", "imMudaSituacao");
    // Read from the form's own data set, so this also checks that the form shows the change
    // without being reopened.
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_SITUACAOPEDIDO").AsInteger(), 2);

    // Printed into the PDF and sent by e-mail from the print dialog.
    Amb.Driver.QuandoAbrir([&](TCustomForm& Dialogo) {
      auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Dialogo);
      EXPECT_EQ(D.Titulo(), "Pedido de Compra " + Numero);
      Digita(D, "DbLCBConfiguracao", "50");
      Amb.Configura([](TLibConfigImpressao& Config) {
        // A click flips a check box, so each is clicked only when it isn't yet as wanted: file
        // output on, preview off.
        if (!Config.CKArquivo->Checked()) DriverCaminhoCompra::Clica(*Config.CKArquivo);
        if (Config.CKVisualizar->Checked()) DriverCaminhoCompra::Clica(*Config.CKVisualizar);
      });
      // The path and the handler of the wait window are set before BtnImprime is clicked, because
      // they are needed during that click. The window's timer is fired by hand, so no real time is
      // spent waiting.
      Amb.SalvaComo(Pdf);
      Amb.Driver.QuandoAbrir(
          [](TCustomForm& Espera) { DriverCaminhoCompra::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      DriverCaminhoCompra::Clica(*D.BtnImprime);
      // The wait window goes on, then the mail dialog sends.
      Amb.Driver.QuandoAbrir([&](TCustomForm& Espera) {
        // Set before the timer is fired, since the mail dialog opens as the wait window goes on.
        Amb.Driver.QuandoAbrir(
            [](TCustomForm& Form) { DriverCaminhoCompra::Clica(*dynamic_cast<TLibEmailDireto&>(Form).BtnEnviar); });
        DriverCaminhoCompra::Procura<TTimer>(Espera, "Timer")->Dispara();
      });
      DriverCaminhoCompra::Clica(*D.BtnEMail);
      DriverCaminhoCompra::Clica(*D.BtnSair);
    });
    DriverCaminhoCompra::Clica(*Tela.Barra().BotaoImprime());

    // Copied from "Gera Pedido", the form moved to the copy.
    Amb.Driver.QuandoAbrir([&](TCustomForm& C) {
      auto& D = dynamic_cast<TSelDuplicaPedidoCompra&>(C);
      EXPECT_EQ(ChaveEscolhida(*D.DbLCBPedidoCompra), std::stoi(Pk));
      EXPECT_EQ(Clique(D, "BtnConfirma"), TTextosCaminhoCompra{});
      // Taken while the dialog still exists; after the menu call returns, only this copy of the
      // key is used.
      Gerado = D.PedidoGerado();
    });
    Menu(Tela, "BtnGeraPedido", "imDuplicaPedido");
    ASSERT_NE(Gerado, 0);
    EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), Gerado);
    EXPECT_EQ(Tela.cdsItensPedidoCompra().RecordCount(), 3);
    F.Close();
  });
  // The callback above does its work during this call, and its last step closes the form. What
  // follows checks the database, the PDF and the mail.
  AbreCadPedidoCompra(nullptr, 0);
  // The text after << is evaluated only when the check fails, so front() isn't called on an empty
  // list.
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  // An ASSERT that fails inside the callback ends only the callback. Stopping here keeps the
  // queries below from being built with an empty key.
  ASSERT_FALSE(Pk.empty());
  EXPECT_EQ(Numero, "1");

  EXPECT_EQ(Le("select TOTALLIQUIDO || '|' || FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = " + Pk), "914.32|2");
  // The sum is checked along with the count because the total doesn't divide evenly: three
  // installments of 304,77 make 914,31, one cent short.
  EXPECT_EQ(Le("select count(*) || '|' || sum(P.VALOR) from DEFINICAOPARCELASPEDIDO P join DEFINICAOTITULOPEDIDO T"
               " on T.PK = P.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOCOMPRA = " +
               Pk),
            "3|914.32");

  ASSERT_TRUE(std::filesystem::exists(Pdf));
  // The expected file holds the text as PaginaComoTexto leaves it, so a change to the fields in
  // SetUp or to that function needs the file changed too.
  EXPECT_EQ(PaginaComoTexto(Pdf), LeArquivo(std::string(PASTA_ESPERADOS) + "/PedidoCompraTcp.txt"));

  // Comparing the whole vector checks both the supplier's key and that the address was asked for
  // just once.
  EXPECT_EQ(Selecoes, std::vector<std::string>{"10"});
  const std::vector<TMensagemSmtp> Recebidas = Smtp.Recebidas();
  ASSERT_EQ(Recebidas.size(), 1u);
  EXPECT_EQ(Recebidas[0].De, "compras@empresa.com.br");
  EXPECT_EQ(Recebidas[0].Para, std::vector<std::string>{"vendas@acomineiro.com.br"});
  EXPECT_NE(Recebidas[0].Dados.find("Pedido de Compra " + Numero), std::string::npos) << Recebidas[0].Dados;
  EXPECT_NE(Recebidas[0].Dados.find("Pedido de Compra " + Numero + ".pdf"), std::string::npos) << Recebidas[0].Dados;

  ASSERT_NE(Gerado, 0);
  const std::string Copia = std::to_string(Gerado);
  // The copy starts again at situation 1, although the original was already at 2 when copied, and
  // takes the next number.
  EXPECT_EQ(Le("select FK_SITUACAOPEDIDO || '|' || CODIGOPEDIDO || '|' || TOTALLIQUIDO from PEDIDOCOMPRA where PK = " +
               Copia),
            "1|2|914.32");
  const auto ItensDo = [&](const std::string& Pedido) {
    // Each item becomes number:product:quantity:total:ST, sorted by item number so that two orders
    // can be compared as plain texts.
    return Le(
        "select list(L, ';') from (select I.CODIGOITEM || ':' || G.CODIGOPRODUTO || ':' || I.QUANTIDADE || ':' ||"
        " I.VALORTOTAL || ':' || I.VALORICMSSUBSTTRIB as L from ITENSPEDIDOCOMPRA I join GRADEPRODUTO G"
        " on G.PK = I.FK_GRADEPRODUTOS where I.FK_PEDIDOCOMPRA = " +
        Pedido + " order by I.CODIGOITEM)");
  };
  EXPECT_EQ(ItensDo(Copia), ItensDo(Pk));
  // The comparison with the original alone would also pass if both orders were wrong in the same
  // way; the literal text fixes the values.
  EXPECT_EQ(ItensDo(Copia), "1:A1:6.000000:600.00:94.32;2:B1:5.000000:100.00:0.00;3:B1:2.000000:60.00:0.00");
  // Each copied item scheduled whole, nothing of it delivered.
  EXPECT_EQ(Le("select count(*) || '|' || sum(E.QUANTIDADEPREVISTA) || '|' || sum(E.SALDOAENTREGAR) from"
               " ENTREGAPEDIDOCOMPRA E join ITENSPEDIDOCOMPRA I on I.PK = E.FK_ITENSPEDIDOCOMPRA"
               " where I.FK_PEDIDOCOMPRA = " +
               Copia),
            "3|13.000000|13.000000");
}
