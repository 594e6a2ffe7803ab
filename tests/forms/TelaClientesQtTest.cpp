// The customer form, as its factory builds it, drawn offscreen on its principal page, kept as a PNG
// picture beside the test program: the head, the person kind as two option
// buttons, the documents' groups and the address, phone and internet grids.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Opens a company customer with one address, one phone and one internet entry, then checks the Qt
// widgets the form produced and writes its first page into a picture. The rows and the reloaded
// store configuration must be in place before the factory builds the form. The option buttons and
// the tabs are read from the real window, found by its title, so they show what the renderer made
// and not only what the form declares. The form is destroyed before the session and the renderer,
// as locals go in reverse order.
TEST(TelaClientesQt, PaginaPrincipalEmPng) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // The three detail rows point to customer 30, the key opened below, and PESSOAJURIDICA is 'S',
  // which decides the option expected further down.
  Sessao.Executa({"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
                  "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, UTILIZACODIGOPRODUTOCLIENTE) values (1, 1, 'S')",
                  "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " FK_SITUACAO, FK_PAISES, FK_TIPOBLOQUEIO, FK_TIPOCONCEITO, CNPJ, INSCRICAOESTADUAL, DATACADASTRO)"
                  " values (30, 30, 'COMÉRCIO DE FERRAGENS SÃO JOÃO LTDA', 'FERRAGENS SÃO JOÃO', 'S', 'S', 1, 1, 1,"
                  " 1, 2, '11.222.333/0001-81', '110.042.490.114', '2025-03-10')",
                  "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE,"
                  " CEP, FK_ESTADOS, CODIGOMUNICIPIO) values (30, 2, 'AVENIDA PAULISTA', '1000', 'BELA VISTA',"
                  " 'SÃO PAULO', '01310-100', 35, 3550308)",
                  "insert into ENTIDADESTELEFONE (FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (30, 2, '(11)3333-4444')",
                  "insert into ENTIDADESINTERNET (FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET, EMISSAONFE,"
                  " FINANCEIRO) values (30, 1, 'nfe@ferragens.com.br', 'S', 'N')"});
  // The configuration rows were inserted after the session was set up, so the configuration is
  // loaded again before the form is built.
  RecarregaConfiguracaoLoja();
  std::unique_ptr<TTelaGenerica> Forma(TelaDaClasse("TCadClientes").Fabrica(nullptr));
  TTelaGenerica& Tela = *Forma;
  ASSERT_TRUE(Tela.Abre(30));
  Tela.Show();
  QWidget* W = JanelaVisivel("Clientes - Consulta");
  ASSERT_NE(W, nullptr);
  std::map<QString, bool> Pessoa;
  // Keyed by caption, so two buttons with the same text would share one entry. The whole map is
  // compared, so a button added to or removed from any page fails the test too.
  for (QRadioButton* B : W->findChildren<QRadioButton*>()) Pessoa[B->text()] = B->isChecked();
  // The person kind's, the sex's on the personal complement page and the payment days'.
  EXPECT_EQ(Pessoa, (std::map<QString, bool>{{"Dias da Semana", true},
                                             {QString::fromUtf8("Dias do Mês"), false},
                                             {QString::fromUtf8("Física"), false},
                                             {QString::fromUtf8("Jurídica"), true},
                                             {"Feminino", false},
                                             {"Masculino", false}}));
  QTabWidget* Paginas = W->findChild<QTabWidget*>();
  ASSERT_NE(Paginas, nullptr);
  QStringList Abas;
  for (int I = 0; I < Paginas->count(); ++I) Abas << Paginas->tabText(I);
  // The order counts as well as the names: the list is compared in the sequence in which the tabs
  // stand.
  EXPECT_EQ(Abas, (QStringList{"Principal", "Contatos", QString::fromUtf8("Adicional P.Física"),
                               QString::fromUtf8("Dados Bancários"), "Comercial",
                               "Complemento", "Produtos", QString::fromUtf8("Observações"), "Documentos",
                               QString::fromUtf8("Dados Contábeis")}));
  // The first page is drawn because nothing here has changed the active tab since the form opened.
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaClientesPrincipal.png";
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}
