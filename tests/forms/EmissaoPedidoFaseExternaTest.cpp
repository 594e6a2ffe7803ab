// The outsourced phase orders' print dialog over a real database, driven
// headless: the keys reach the real form-printing module, which prints each
// order's number on a text layout of purpose 13 into a folder queue; the
// titles of one order and of a range; the e-mail to the address the
// entity's address dialog answers, refused for a range of two suppliers,
// which still prints.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/KvRelatorio.h"
#include "Relatorios.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/LibEmailDireto.h"
#include "forms/comum/Rotinas.h"
#include "forms/producao/SelEmissaoPedidoFaseExterna.h"
#include "platform/base/Texto.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "tests/comum/SmtpFalso.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverEmissaoFase = TDriverSemJanela;

// Supplier 10 ACABAMENTOS (contact 21) with orders 7, 8 and 9, supplier 11
// PINTURAS with order 10 (keys 100 + number); text layout 130 of purpose 13.
class EmissaoPedidoFaseExterna : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(
        {"insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR)"
         " values (10, 1, 10, 'ACABAMENTOS', 'S')",
         "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR)"
         " values (11, 1, 11, 'PINTURAS', 'S')",
         "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (21, 10, 1, 'JOSE')",
         "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
         " values (1, 1, 'epson lx-300', 1, 0)"});
    for (int Numero : {7, 8, 9, 10})
      Sessao.Executa(
          {"insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_ENTIDADESCONTATO, CODIGO,"
           " DATAEMISSAO) values (" +
           std::to_string(100 + Numero) + ", 1, " + (Numero == 10 ? "11, null, " : "10, 21, ") +
           std::to_string(Numero) + ", '2026-03-02')"});
    Sessao.Executa(LayoutNumeroTeste(130, 13, "P.CODIGO"));
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    RecarregaConfiguracaoLoja();
  }

  // The numbers of the orders of the next job printed, in order; empty when no job came.
  std::string Impressos() {
    const std::string T = Amb.Filas.Trabalho(FTrabalhos + 1);
    if (!T.empty()) ++FTrabalhos;
    return NumerosImpressosTeste(T);
  }

  static void Digita(TKvDbLookupComboBox& Caixa, const std::string& Texto) {
    DriverEmissaoFase::Clica(*Caixa.Edit());
    DriverEmissaoFase::Digita(Texto);
    DriverEmissaoFase::Pressiona(Teclas::VK_TAB);
  }

  // The dialog opened on Pk, the range typed when given, the layout chosen,
  // Acao run on it, then "C&ancela".
  void NoDialogo(int Pk, const char* Inicial, const char* Final,
                 const std::function<void(TSelEmissaoDocumentoVenda&)>& Acao) {
    bool Abriu = false;
    Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
      Abriu = true;
      auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
      EXPECT_EQ(D.ClassName(), "TSelEmissaoPedidoFaseExterna");
      EXPECT_EQ(D.Caption(), "Emissão de Pedidos de Fase Externa");
      EXPECT_TRUE(D.CBEmiteSequencia->Checked());
      if (Inicial) {
        Digita(*D.DbLCBCodigoInicial, Inicial);
        Digita(*D.DbLCBCodigoFinal, Final);
      }
      Digita(*D.DbLCBConfiguracao, "130");
      Acao(D);
      DriverEmissaoFase::Clica(*D.BtnSair);
    });
    AbreRotinaNomeada("AbreSelEmissaoPedidoFaseExterna", nullptr, Pk);
    EXPECT_TRUE(Abriu);
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  int FTrabalhos = 0;
};

// The order given is both ends and prints alone; a range prints its orders
// in number order, each order on the configuration's two copies.
TEST_F(EmissaoPedidoFaseExterna, TituloEPedidosDaFaixa) {
  Sessao.Executa({"update CONFIGURACAOFORMULARIOS set NUMERODEVIAS = 2 where PK = 130"});
  const struct {
    int Pk;
    const char *Inicial, *Final, *Titulo, *Impressos;
  } Casos[] = {
      {108, nullptr, nullptr, "Pedido de Fase Externa 8", "8 8"},
      {0, "7", "9", "Pedido de Fase Externa 7 a 9", "7 8 9 7 8 9"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Titulo);
    NoDialogo(C.Pk, C.Inicial, C.Final, [&](TSelEmissaoDocumentoVenda& D) {
      if (C.Pk) {
        EXPECT_EQ(Utf8::Apara(D.DbLCBCodigoInicial->LeText()), "8");
        EXPECT_EQ(Utf8::Apara(D.DbLCBCodigoFinal->LeText()), "8");
      }
      Amb.Configura();
      DriverEmissaoFase::Clica(*D.BtnImprime);
      EXPECT_EQ(D.Titulo(), C.Titulo);
    });
    EXPECT_EQ(Impressos(), C.Impressos);
    EXPECT_TRUE(Amb.Mensagens().empty());
  }
}

// A range of supplier 10 goes to the address answered for supplier 10 and
// contact 21; a range also holding supplier 11's order sends nothing, asks
// no address and shows why, and prints as it stands.
TEST_F(EmissaoPedidoFaseExterna, EmailDeUmFornecedorSo) {
  TSmtpFalso Smtp;
  Sessao.Executa(
      {"update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILUSUARIO,"
       " ENVIOEMAILSENHA, ENVIOEMAILPORTA, ENVIOEMAILUSASSL, ENVIOEMAILUSATLS) values (1, 'conta@empresa.com.br',"
       " '127.0.0.1', 'conta', '" +
       CriptografaTexto("senha", ConjuntoChavesSenhas) + "', " + std::to_string(Smtp.Porta()) +
       ", 'N', 'N') matching (PK)"});
  GravaIniCliente("eMail", "EnviaEMailDireto", "S");
  const TEnviaEmail Anterior =
      InstalaEnviaEmail([](const std::string& Para, const std::string& CC, const std::string& CCO, bool Silencioso,
                           const std::string& Anexos, const std::string& Corpo, const std::string& Assunto) {
        EnviaEmail(Para, CC, CCO, Assunto, Corpo, Anexos, Silencioso);
      });
  std::vector<std::string> Selecoes;
  DefineAberturaRotinasValores([&Selecoes](const std::string& Rotina, TComponent* Dono, std::vector<TValorRotina>& V) {
    if (Rotina != "AbreSelEmailEntidade") return AbreRotinaPorNomeValores(Rotina, Dono, V);
    Selecoes.push_back(std::to_string(std::get<int>(V.at(0))) + " " + std::to_string(std::get<int>(V.at(1))));
    V.at(2) = std::string("compras@acabamentos.com.br;");
    return 1;
  });
  NoDialogo(0, "7", "9", [&](TSelEmissaoDocumentoVenda& D) {
    Amb.Driver.QuandoAbrir(
        [](TCustomForm& Form) { DriverEmissaoFase::Clica(*dynamic_cast<TLibEmailDireto&>(Form).BtnEnviar); });
    DriverEmissaoFase::Clica(*D.BtnEMail);
  });
  EXPECT_EQ(Selecoes, std::vector<std::string>{"10 21"});
  ASSERT_EQ(Smtp.Recebidas().size(), 1u);
  EXPECT_EQ(Smtp.Recebidas().back().Para, std::vector<std::string>{"compras@acabamentos.com.br"});
  EXPECT_TRUE(Amb.Mensagens().empty());
  Selecoes.clear();
  NoDialogo(0, "7", "10", [&](TSelEmissaoDocumentoVenda& D) {
    DriverEmissaoFase::Clica(*D.BtnEMail);
    EXPECT_EQ(Amb.Mensagens(),
              std::vector<std::string>{"Os pedidos selecionados pertencem a fornecedores diferentes."});
    Amb.Configura();
    DriverEmissaoFase::Clica(*D.BtnImprime);
  });
  EXPECT_EQ(Selecoes, std::vector<std::string>{});
  EXPECT_EQ(Smtp.Recebidas().size(), 1u);
  EXPECT_EQ(Impressos(), "7 8 9 10");
  InstalaEnviaEmail(Anterior);
  GravaIniCliente("eMail", "EnviaEMailDireto", "N");
  DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
}

}  // namespace
