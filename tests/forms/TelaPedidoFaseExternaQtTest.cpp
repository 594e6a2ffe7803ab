// The outsourced phase order form drawn offscreen on an order with its
// supplier, production order, phase and invoice, kept as a PNG picture
// beside the test program: its captions with their accents and the
// invoice's group.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "forms/comum/TelaGenerica.h"
#include "platform/ui/qt/RenderizadorQt.h"
#include "tests/comum/RenderizadorQtTeste.h"
#include "tests/forms/SessaoTelas.h"

// Seeds one order with everything it refers to, opens it by its key 900, then checks the captions
// on the live Qt window before saving and reloading the picture.
TEST(TelaPedidoFaseExternaQt, PedidoComNotaEmPng) {
  // Qt reads this variable when its application object is constructed, so it is set ahead of the
  // renderer; the final 1 replaces a value already in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  TRenderizadorQtTeste Renderizador;
  TSessaoTelas Sessao;
  // Referenced rows go in before the rows that point to them. The order's figures agree with each
  // other: 10 pieces of 0.6 and 0.5 kg weigh 6 gross and 5 net, and 5 kg at 4 plus freight of 3
  // give the total of 23.
  Sessao.Executa(
      {"insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (10, 1, 10, 'ACABAMENTOS', 'S')",
       "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (21, 10, 1, 'JOSÉ')",
       "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, PESOBRUTOKG, PESOLIQUIDOKG)"
       " values (31, 1, 'A', 'PEÇA A', 'S', 0.6, 0.5)",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (41, 31, 'A', 'PEÇA A', 'S')",
       "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (70, 1, 'GALVANIZAÇÃO', 1)",
       "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
       " FK_STATUSORDEMPRODUCAO) values (500, 1, 7, '2026-03-02', 41, 'PEÇA A', 10, 1)",
       "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, CODIGO, FASEEXTERNA,"
       " FK_STATUSFASEPRODUCAO) values (600, 500, 70, 1, 'S', 1)",
       "insert into PEDIDOFASEEXTERNA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_ENTIDADESCONTATO, CONTATO,"
       " FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, CODIGO, DATAEMISSAO, DATAENTREGA, QUANTIDADE, PESOBRUTO, PESOLIQUIDO,"
       " VALORUNITARIO, VALORFRETE, VALORTOTAL, VOLUMES, OBSERVACAO) values (900, 1, 10, 21, 'JOSÉ', 600, 41, 5,"
       " '2026-03-04', '2026-03-10', 10, 6, 5, 4, 3, 23, 2, 'Galvanização a fogo')",
       "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO) values (950, 1, 123, '2026-03-06')",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOFASEEXTERNA) values (951, 950, 900)"});
  TTelaGenerica& Tela = *TelaDaClasse("TCadPedidoFaseExterna").Fabrica(nullptr);
  // The form is created without an owner, so this pointer is what deletes it, also when an ASSERT
  // leaves the test early.
  std::unique_ptr<TTelaGenerica> Dono(&Tela);
  ASSERT_TRUE(Tela.Abre(900));
  Tela.Show();
  QWidget* W = JanelaVisivel("Pedidos de Fase Externa - Consulta");
  ASSERT_NE(W, nullptr);
  // A set is enough because only presence matters; the search goes through all nested children and
  // does not leave out hidden labels.
  std::set<QString> Rotulos;
  for (QLabel* L : W->findChildren<QLabel*>()) Rotulos.insert(L->text());
  for (const char* Caption : {"Código", "Emissão", "Fornecedor", "Ordem Produção", "Fase", "Peso Líquido",
                              "Valor Unitário Bruto", "Condição de Pagamento", "Observação", "Numero"}) {
    SCOPED_TRACE(Caption);
    EXPECT_TRUE(Rotulos.count(QString::fromUtf8(Caption)));
  }
  const std::string Arquivo = std::string(PASTA_SAIDA) + "/TelaPedidoFaseExterna.png";
  // A picture left by an earlier run would let the reload below pass even if nothing were written
  // now. Removing a file that does not exist is no error.
  std::filesystem::remove(Arquivo);
  ASSERT_TRUE(Renderizador.GravaImagem(Tela, Arquivo));
  // QImage is null when the file is missing or cannot be decoded, so this proves a readable
  // picture and not its contents.
  EXPECT_FALSE(QImage(QString::fromStdString(Arquivo)).isNull());
  Tela.Close();
}
