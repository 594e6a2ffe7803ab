// The print dialogs of orders, quotations and return receipts over a real
// database, driven headless: the keys reach the real form-printing module,
// which prints each document's number on a text layout of the kind into a
// folder queue; the station's configuration, print directly, the missing
// configuration and the layout editors by the kind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Relatorios.h"
#include "client/RotinasAbertura.h"
#include "forms/cadastros/LibEmailDireto.h"
#include "forms/comum/Rotinas.h"
#include "Lib/printing/KvRelatorio.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "tests/comum/SmtpFalso.h"
#include "forms/compras/SelEmissaoPedidoCompra.h"
#include "forms/vendas/SelEmissaoDocumentoVenda.h"
#include "platform/base/Texto.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// A kind's documents: the table, its number column and the catalogue
// prefix of its print forms, and its open routine.
struct TTipoCaso {
  const TEmissaoDocumentoVenda& Tipo;
  const char *Tabela, *Numero, *Catalogo;
  std::function<void(int Pk, const std::string& Lista)> Abre;
};

const TTipoCaso Tipos[] = {
    {EmissaoPedidoVenda, "PEDIDOVENDA", "NUMEROPEDIDOVENDA", "P",
     [](int Pk, const std::string& Lista) { AbreSelEmissaoPedidoVenda(nullptr, Pk, Lista, false, false); }},
    {EmissaoOrcamento, "ORCAMENTO", "CODIGO", "O",
     [](int Pk, const std::string& Lista) { AbreSelEmissaoOrcamento(nullptr, Pk, Lista, false); }},
    {EmissaoComprovanteDevolucao, "DEVOLUCAOVENDA", "CODIGO", "D",
     [](int Pk, const std::string& Lista) { AbreSelEmissaoComprovanteDevolucao(nullptr, Pk, Lista, false); }},
};

// The purchase orders' dialog takes no list of keys.
const TTipoCaso TipoPedidoCompra{EmissaoPedidoCompra, "PEDIDOCOMPRA", "CODIGOPEDIDO", "P",
                                 [](int Pk, const std::string&) { AbreSelEmissaoPedidoCompra(nullptr, Pk); }};

// Customer 10 MARIA. Each kind has documents numbered 10, 11, 13, 14, 15
// and 57 (key 100 + number) in company 1 and one numbered 12 in company 2.
class EmissaoDocumentosVenda : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
                    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (10, 1, 10, 'MARIA', 'S')"});
    Sessao.Executa({"insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
                    " values (1, 1, 'epson lx-300', 1, 0)"});
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    for (const TTipoCaso* T : {&Tipos[0], &Tipos[1], &Tipos[2], &TipoPedidoCompra}) {
      for (int Numero : {10, 11, 13, 14, 15, 57}) Documento(*T, 100 + Numero, Numero, 1);
      Documento(*T, 112, 12, 2);
    }
  }

  void Documento(const TTipoCaso& T, int Pk, int Numero, int Empresa) {
    Sessao.Executa({std::string("insert into ") + T.Tabela + " (PK, FK_EMPRESAS, FK_ENTIDADES, " + T.Numero +
                    ") values (" + std::to_string(Pk + (Empresa - 1) * 1000) + ", " + std::to_string(Empresa) +
                    ", 10, " + std::to_string(Numero) + ")"});
  }

  // A text layout of the kind's purpose printing "DOC" and the document's number.
  void Layout(const TTipoCaso& T, int Pk, const char* Grafico = "N") {
    Sessao.Executa(LayoutNumeroTeste(Pk, T.Tipo.Finalidade, std::string(T.Catalogo) + "." + T.Numero, Grafico));
  }

  // The numbers of the documents of the next job printed, in order; empty
  // when no job came.
  std::string Impressos() {
    const std::string T = Amb.Filas.Trabalho(FTrabalhos + 1);
    if (!T.empty()) ++FTrabalhos;
    return NumerosImpressosTeste(T);
  }

  static void Digita(TKvDbLookupComboBox& Caixa, const std::string& Texto) {
    Driver::Clica(*Caixa.Edit());
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }

  // The dialog of the kind opened on Pk and the list, Acao run on it, then "C&ancela".
  void NoDialogo(const TTipoCaso& T, int Pk, const std::string& Lista,
                 std::function<void(TSelEmissaoDocumentoVenda&)> Acao) {
    bool Abriu = false;
    Amb.Driver.QuandoAbrir([&](TCustomForm& Form) {
      Abriu = true;
      auto& D = dynamic_cast<TSelEmissaoDocumentoVenda&>(Form);
      EXPECT_EQ(D.ClassName(), T.Tipo.Classe);
      EXPECT_EQ(D.Caption(), T.Tipo.Caption);
      Acao(D);
      Driver::Clica(*D.BtnSair);
    });
    T.Abre(Pk, Lista);
    EXPECT_TRUE(Abriu);
  }

  // Mail sent directly through the company's account to the fake SMTP; the sender it replaced.
  TEnviaEmail EmailPeloSmtp(const TSmtpFalso& Smtp) {
    Sessao.Executa(
        {"update or insert into CONFIGURACAOCOMUM (PK, ENVIOEMAILCONTA, ENVIOEMAILHOST, ENVIOEMAILUSUARIO,"
         " ENVIOEMAILSENHA, ENVIOEMAILPORTA, ENVIOEMAILUSASSL, ENVIOEMAILUSATLS) values (1, 'conta@empresa.com.br',"
         " '127.0.0.1', 'conta', '" +
         CriptografaTexto("senha", ConjuntoChavesSenhas) + "', " + std::to_string(Smtp.Porta()) +
         ", 'N', 'N') matching (PK)"});
    GravaIniCliente("eMail", "EnviaEMailDireto", "S");
    return InstalaEnviaEmail([](const std::string& Para, const std::string& CC, const std::string& CCO,
                                bool Silencioso, const std::string& Anexos, const std::string& Corpo,
                                const std::string& Assunto) {
      EnviaEmail(Para, CC, CCO, Assunto, Corpo, Anexos, Silencioso);
    });
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  int FTrabalhos = 0;
};

// Each kind through the same cases: its document opened (both boxes on it,
// one key), a range with a missing number, a first number above the last
// (nothing, no message), and a list (boxes disabled, its order kept).
TEST_F(EmissaoDocumentosVenda, ChavesETituloPorTipo) {
  for (const TTipoCaso& T : Tipos) {
    SCOPED_TRACE(T.Tabela);
    Layout(T, T.Tipo.Finalidade * 10);
    const struct {
      int Pk;
      const char *Lista, *Inicial, *Final, *Impressos, *Titulo;
    } Casos[] = {
        {157, "", nullptr, nullptr, "57", "57"},
        {0, "", "10", "15", "10 11 13 14 15", "10 a 15"},
        {0, "", "15", "10", "", "15 a 10"},
        {0, "114;110;157", nullptr, nullptr, "14 10 57", ""},
    };
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Impressos);
      NoDialogo(T, C.Pk, C.Lista, [&](TSelEmissaoDocumentoVenda& D) {
        const bool ComLista = *C.Lista != 0;
        EXPECT_EQ(D.DbLCBCodigoInicial->Edit()->Enabled(), !ComLista);
        EXPECT_EQ(D.DbLCBCodigoFinal->Edit()->Enabled(), !ComLista);
        EXPECT_TRUE(D.CBEmiteSequencia->Checked());
        EXPECT_EQ(Utf8::Apara(D.DbLCBConfiguracao->LeText()), std::to_string(T.Tipo.Finalidade * 10));
        if (C.Pk) {
          EXPECT_EQ(Utf8::Apara(D.DbLCBCodigoInicial->LeText()), "57");
          EXPECT_EQ(Utf8::Apara(D.DbLCBCodigoFinal->LeText()), "57");
          EXPECT_EQ(D.ActiveControl(), D.DbLCBConfiguracao);
        }
        if (C.Inicial) {
          Digita(*D.DbLCBCodigoInicial, C.Inicial);
          Digita(*D.DbLCBCodigoFinal, C.Final);
        }
        if (*C.Impressos) Amb.Configura();
        Driver::Clica(*D.BtnImprime);
        if (!ComLista) {
          EXPECT_EQ(D.Titulo(), T.Tipo.Prefixo + std::string(C.Titulo));
        }
      });
      EXPECT_EQ(Impressos(), C.Impressos);
      EXPECT_TRUE(Amb.Mensagens().empty());
    }
  }
}

// The number of another company's document matches none of the company's:
// refused before anything is printed.
// The purchase orders' range in number order: 12 is another company's and
// 16 none, so 12 to 16 prints 13, 14 and 15; a range the wrong way round
// prints nothing; the order opened is both ends.
TEST_F(EmissaoDocumentosVenda, PedidosDeCompraPelaFaixa) {
  const TTipoCaso& T = TipoPedidoCompra;
  Layout(T, 10);
  const struct {
    int Pk;
    const char *Inicial, *Final, *Impressos, *Titulo;
  } Casos[] = {
      {0, "13", "15", "13 14 15", "Pedido de Compra 13 a 15"},
      {0, "15", "13", "", "Pedido de Compra 15 a 13"},
      {157, nullptr, nullptr, "57", "Pedido de Compra 57"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Titulo);
    NoDialogo(T, C.Pk, "", [&](TSelEmissaoDocumentoVenda& D) {
      EXPECT_EQ(Utf8::Apara(D.DbLCBConfiguracao->LeText()), "10");
      if (C.Inicial) {
        Digita(*D.DbLCBCodigoInicial, C.Inicial);
        Digita(*D.DbLCBCodigoFinal, C.Final);
      }
      if (*C.Impressos) Amb.Configura();
      Driver::Clica(*D.BtnImprime);
      EXPECT_EQ(D.Titulo(), C.Titulo);
    });
    EXPECT_EQ(Impressos(), C.Impressos);
    EXPECT_TRUE(Amb.Mensagens().empty());
  }
}

TEST_F(EmissaoDocumentosVenda, NumeroDeOutraEmpresaRecusado) {
  Layout(Tipos[0], 50);
  NoDialogo(Tipos[0], 0, "", [&](TSelEmissaoDocumentoVenda& D) {
    Digita(*D.DbLCBCodigoInicial, "12");
    Digita(*D.DbLCBCodigoFinal, "13");
    Driver::Clica(*D.BtnImprime);
  });
  EXPECT_EQ(Impressos(), "");
}

// The station's configuration is the one shown; print directly with no
// station configuration prints at once on the first of the purpose, without
// the dialog; without a configuration of the purpose the module refuses.
TEST_F(EmissaoDocumentosVenda, ConfiguracaoDaEstacaoEImpressaoDireta) {
  Layout(Tipos[0], 51);
  Layout(Tipos[0], 52);
  GravaIniCliente("Client", "ConfigPedido", "52");
  NoDialogo(Tipos[0], 157, "", [](TSelEmissaoDocumentoVenda& D) {
    EXPECT_EQ(Utf8::Apara(D.DbLCBConfiguracao->LeText()), "52");
    EXPECT_EQ(D.ECDescricaoConfiguracao->Text(), "LAYOUT 52");
  });
  GravaIniCliente("Client", "ConfigPedido", "0");
  Amb.Configura();
  const size_t Mostrados = Amb.Driver.Mostrados().size();
  AbreSelEmissaoPedidoVenda(nullptr, 0, "110;111", false, true);
  EXPECT_EQ(Impressos(), "10 11");
  ASSERT_EQ(Amb.Driver.Mostrados().size(), Mostrados + 1);
  EXPECT_EQ(Amb.Driver.Mostrados().back().Classe, "TLibConfigImpressao");
  EXPECT_TRUE(Amb.Mensagens().empty());

  Sessao.Executa({"delete from CAMPOSFORMULARIOSELECIONADOS", "delete from LOOPFORMULARIOS",
                  "delete from CONFIGURACAOFORMULARIOS"});
  AbreSelEmissaoPedidoVenda(nullptr, 0, "110", false, true);
  EXPECT_EQ(Impressos(), "");
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{"Configuração de Formulario não localizada."});
}

// "Formulário Gráfico" mirrors the configuration; the extra button opens
// the graphic or the text layout editor with the kind's document kind and
// the configuration, taking the key it answers.
TEST_F(EmissaoDocumentosVenda, EditorDoLayoutPeloTipo) {
  std::vector<std::string> Abertas;
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
    Abertas.push_back(Rotina + " " + std::to_string(std::get<int>(V.at(0))) + " " +
                      std::to_string(std::get<int>(V.at(1))));
    return 0;
  });
  for (const TTipoCaso& T : Tipos) {
    SCOPED_TRACE(T.Tabela);
    const int Texto = T.Tipo.Finalidade * 10, Grafico = Texto + 1;
    Layout(T, Texto);
    Layout(T, Grafico, "S");
    Abertas.clear();
    NoDialogo(T, 0, "", [&](TSelEmissaoDocumentoVenda& D) {
      EXPECT_FALSE(D.CBFormularioGrafico->Checked());
      EXPECT_FALSE(D.CBFormularioGrafico->Enabled());
      D.DbLCBConfiguracao->ClickBtnAdicional();
      Digita(*D.DbLCBConfiguracao, std::to_string(Grafico));
      EXPECT_TRUE(D.CBFormularioGrafico->Checked());
      D.DbLCBConfiguracao->ClickBtnAdicional();
    });
    const std::string Kind = std::to_string(T.Tipo.TipoDocumento);
    EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreCadConfiguracaoFormularios " + Kind + " " + std::to_string(Texto),
                                                 "AbreCadConfigFormulariosGrafica " + Kind + " " +
                                                     std::to_string(Grafico)}));
  }
  DefineAberturaRotinas(AbreRotinaPorNome);
  EXPECT_EQ(EmissaoOrcamento.Finalidade, 6);
  EXPECT_EQ(EmissaoComprovanteDevolucao.Finalidade, 9);
}

// By e-mail, to the tests' fake SMTP through the client's sender: the
// recipients are what the e-mail selection answers for the customer and the
// document's contact (the receipt's for the customer alone); the copy goes
// to the type-1 addresses of the order's sellers with
// CopiaVendedorEmailVendas "S" (none without it), to the quotation's seller
// when it has one, and to nobody for a receipt.
TEST_F(EmissaoDocumentosVenda, EmailParaClienteEVendedores) {
  TSmtpFalso Smtp;
  const TEnviaEmail Anterior = EmailPeloSmtp(Smtp);
  Sessao.Executa(
      {"insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (11, 10, 1, 'JOSE')",
       "update PEDIDOVENDA set FK_ENTIDADESCONTATO = 11 where PK = 157",
       "update ORCAMENTO set FK_ENTIDADESCONTATO = 11 where PK = 157",
       "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
       "insert into VENDEDOR (PK, CODIGO, NOME) values (2, 2, 'BRUNO')",
       "update ORCAMENTO set FK_VENDEDORES = 1 where PK = 110",
       "insert into VENDEDORINTERNET (PK, FK_VENDEDORES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
       " values (1, 1, 1, 'ana@vendas.com.br')",
       "insert into VENDEDORINTERNET (PK, FK_VENDEDORES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
       " values (2, 1, 2, 'ana@casa.com.br')",
       "insert into VENDEDORINTERNET (PK, FK_VENDEDORES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
       " values (3, 2, 2, 'bruno@casa.com.br')",
       "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (1, 157, 1)",
       "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (2, 157, 2)"});
  std::vector<std::string> Selecoes;
  DefineAberturaRotinasValores([&Selecoes](const std::string& Rotina, TComponent* Dono, std::vector<TValorRotina>& V) {
    if (Rotina != "AbreSelEmailEntidade") return AbreRotinaPorNomeValores(Rotina, Dono, V);
    Selecoes.push_back(std::to_string(std::get<int>(V.at(0))) + " " + std::to_string(std::get<int>(V.at(1))));
    V.at(2) = std::string("maria@cliente.com.br;");
    return 1;
  });
  const struct {
    const TTipoCaso& Tipo;
    int Pk;
    const char *Copia, *Selecao, *Destinos;
  } Casos[] = {
      {Tipos[0], 157, "S", "10 11", "maria@cliente.com.br ana@vendas.com.br"},
      {Tipos[0], 157, "N", "10 11", "maria@cliente.com.br"},
      {Tipos[1], 157, "S", "10 11", "maria@cliente.com.br"},
      {Tipos[1], 110, "S", "10 0", "maria@cliente.com.br ana@vendas.com.br"},
      {Tipos[2], 157, "S", "10 0", "maria@cliente.com.br"},
  };
  size_t Enviadas = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Tipo.Tabela) + " " + std::to_string(C.Pk) + " " + C.Copia);
    Layout(C.Tipo, C.Tipo.Tipo.Finalidade * 10 + static_cast<int>(Enviadas));
    Sessao.Executa({std::string("update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, COPIAVENDEDOREMAILVENDAS)"
                                " values (901, 1, '") + C.Copia + "') matching (FK_EMPRESAS)"});
    RecarregaConfiguracaoLoja();
    Selecoes.clear();
    NoDialogo(C.Tipo, C.Pk, "", [&](TSelEmissaoDocumentoVenda& D) {
      Amb.Driver.QuandoAbrir([](TCustomForm& Form) { Driver::Clica(*dynamic_cast<TLibEmailDireto&>(Form).BtnEnviar); });
      Driver::Clica(*D.BtnEMail);
    });
    EXPECT_EQ(Selecoes, std::vector<std::string>{C.Selecao});
    const std::vector<TMensagemSmtp> Recebidas = Smtp.Recebidas();
    ASSERT_EQ(Recebidas.size(), ++Enviadas);
    std::string Destinos;
    for (const std::string& P : Recebidas.back().Para) Destinos += (Destinos.empty() ? "" : " ") + P;
    EXPECT_EQ(Destinos, C.Destinos);
  }
  InstalaEnviaEmail(Anterior);
  GravaIniCliente("eMail", "EnviaEMailDireto", "N");
  DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
}

// A range holding another customer's (or supplier's) document would mail
// it to the first one's address: it is refused with the kind's message,
// no address asked and nothing sent; a range of one entity still goes.
TEST_F(EmissaoDocumentosVenda, EmailDeUmaFaixaDeOutraEntidadeRecusado) {
  TSmtpFalso Smtp;
  const TEnviaEmail Anterior = EmailPeloSmtp(Smtp);
  Sessao.Executa({"insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (11, 1, 11, 'JOAO', 'S')"});
  std::vector<std::string> Selecoes;
  DefineAberturaRotinasValores([&Selecoes](const std::string& Rotina, TComponent* Dono, std::vector<TValorRotina>& V) {
    if (Rotina != "AbreSelEmailEntidade") return AbreRotinaPorNomeValores(Rotina, Dono, V);
    Selecoes.push_back(std::to_string(std::get<int>(V.at(0))));
    V.at(2) = std::string("maria@cliente.com.br;");
    return 1;
  });
  const struct {
    const TTipoCaso& Tipo;
    const char* Mensagem;
  } Casos[] = {
      {Tipos[0], "Os pedidos selecionados pertencem a clientes diferentes."},
      {Tipos[1], "Os orçamentos selecionados pertencem a clientes diferentes."},
      {Tipos[2], "Os comprovantes selecionados pertencem a clientes diferentes."},
      {TipoPedidoCompra, "Os pedidos selecionados pertencem a fornecedores diferentes."},
  };
  std::vector<std::string> Mostradas;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo.Tabela);
    Layout(C.Tipo, C.Tipo.Tipo.Finalidade * 10 + 1);
    Sessao.Executa({std::string("update ") + C.Tipo.Tabela + " set FK_ENTIDADES = 11 where PK = 114"});
    for (const char* Final : {"15", "13"}) {
      SCOPED_TRACE(Final);
      Selecoes.clear();
      const size_t Enviadas = Smtp.Recebidas().size();
      const bool Misturada = std::string(Final) == "15";
      NoDialogo(C.Tipo, 0, "", [&](TSelEmissaoDocumentoVenda& D) {
        Digita(*D.DbLCBCodigoInicial, "10");
        Digita(*D.DbLCBCodigoFinal, Final);
        if (!Misturada)
          Amb.Driver.QuandoAbrir(
              [](TCustomForm& Form) { Driver::Clica(*dynamic_cast<TLibEmailDireto&>(Form).BtnEnviar); });
        Driver::Clica(*D.BtnEMail);
      });
      if (Misturada) Mostradas.push_back(C.Mensagem);
      EXPECT_EQ(Amb.Mensagens(), Mostradas);
      EXPECT_EQ(Selecoes, Misturada ? std::vector<std::string>{} : std::vector<std::string>{"10"});
      EXPECT_EQ(Smtp.Recebidas().size(), Enviadas + (Misturada ? 0 : 1));
    }
  }
  InstalaEnviaEmail(Anterior);
  GravaIniCliente("eMail", "EnviaEMailDireto", "N");
  DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
}

}  // namespace
