// A counted stock imported through the Qt windows: the fields typed and left
// with Tab, Alt+C; a file with a bad line shows the error list, closed by
// "Fechar", and stores nothing; the file fixed stores the batch, whose
// differences are posted into the stock.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QWidget>
#include <filesystem>
#include <string>

#include "tests/forms/ImportaLoteLctoEstoqueTeste.h"
#include "tests/forms/TelasXvfb.h"

namespace {

using namespace ImportaLoteTeste;
namespace fs = std::filesystem;

class ImportaLoteLctoEstoqueXvfb : public TTelasXvfb {
protected:
  void SetUp() override {
    TTelasXvfb::SetUp();
    Sessao.Executa(Cadastro);
    Arquivo = fs::temp_directory_path() / ("importa-lote-xvfb-" + std::to_string(::getpid()) + ".txt");
  }
  void TearDown() override { fs::remove(Arquivo); }

  // The dialog opened, typed and confirmed with Alt+C.
  void Importa() {
    auto Forma = Abre("TImportaLoteLctoEstoque");
    Preenche(*Forma, "DBEDDataLancamento", "10032026");
    Preenche(*Forma, "DBEDNomeArquivo", QString::fromStdString(Arquivo.string()));
    Preenche(*Forma, "DBLCFK_Estoque", "91");
    Preenche(*Forma, "DBLCFK_OpFisicaEntrada", "11");
    Preenche(*Forma, "DBLCFK_OpFisicaSaida", "12");
    UsuarioQt::Tecla(Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(UsuarioQt::Espera([&] { return !Forma->Visible(); }, 20000));
  }

  fs::path Arquivo;
};

TEST_F(ImportaLoteLctoEstoqueXvfb, ErrosListadosDepoisContagemGravada) {
  Escreve(Arquivo, Texto({Linha("P1", "C", "8"), Linha("AÇO1", "C", "3", "5,00", "CX")}));
  bool Listou = false;
  UsuarioQt::QuandoAparecer(
      [](const QString& T) { return T == "Erros na Importação do Lote de Lançamento de Estoque"; },
      [&](QWidget& J) { Listou = UsuarioQt::Responde(J, "Fechar"); });
  Importa();
  EXPECT_TRUE(Listou);
  EXPECT_EQ(Sessao.Valor("select count(*) from LOTELANCAMENTOSESTOQUE"), "0");

  Escreve(Arquivo, Texto({Linha("P1", "C", "8"), Linha("AÇO1", "C", "3")}));
  Importa();
  EXPECT_EQ(Sessao.Linhas("select O.CODIGOOPFISICAESTOQUE, L.FK_GRADEPRODUTOS, L.QUANTIDADE, M.SALDOATUAL"
                          " from LANCAMENTOESTOQUE L join OPFISICAESTOQUE O on O.PK = L.FK_OPFISICAESTOQUE"
                          " join MOVIMENTOESTOQUE M on M.FK_LANCAMENTOESTOQUE = L.PK"
                          " where L.FK_LOTELANCAMENTOESTOQUE is not null order by L.PK"),
            (TLinhas{{"12", "31", "2.000000", "8.000000"}, {"11", "32", "3.000000", "3.000000"}}));
}

}  // namespace
