// The outgoing invoice of 990 items totalled with the discount and freight
// redistributed, on the form headless; beside it, _Base sums the same fields
// of a vector of structs. Run by hand pinned to one core:
// taskset -c 2 build/tests/forms/bench_forms --benchmark_filter=TotalizaNota
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Times the totalling of one large invoice on the headless form and, for scale, the same sums over
// plain structs. The form's benchmark seeds the rows, opens the invoice and measures inside the
// callback that receives the form, checking the item count before the loop and the goods total
// after it. The constant drives the seeding, that first check and the size of the baseline's
// vector; the 99000 expected at the end is written out by hand and has to follow it.
constexpr int ItensNotaTotaisBench = 990;

// Invoice 100 for customer 10 with 990 items of 10 x 10,00 and a freight of
// 99,00 to share, its operation recalculating the items' taxes.
std::vector<std::string> CadastroNotaTotaisBench() {
  // Parents come before the rows that refer to them, and the items are appended last because they
  // need the invoice, the product and the fiscal nature.
  std::vector<std::string> Sql = {
      "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, RECALCULOAUTOMATICOIMPOSTOS) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'S')",
      "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
      " values (1, 1, 'NOTA', 1, 1)",
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
      " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (50, 1, 'P1', 'PARAFUSO')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (50, 50, 'P1')",
      "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO, GERAFINANCEIRO)"
      " values (70, 1, '5.101', 'S', 'N')",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
      " DATAEMISSAO, STATUSNOTA, FK_FINALIDADEEMISSAONF, VALORFRETE)"
      " values (100, 1, 30, 20, 100, 10, current_date, 'N', 1, 99)",
      "insert into ENDERECOSNFSAIDA (FK_NOTAFISCALSAIDA, FK_TIPOENDERECO, CEP, ENDERECO, NUMERO, BAIRRO, CIDADE, UF)"
      " values (100, 2, '80010-000', 'RUA XV', '100', 'CENTRO', 'CURITIBA', 'PR')",
  };
  // Keys run from 1001 to 1990 and item numbers from 1 to 990. Each item is worth 100, so the
  // goods come to 99,000 and the freight of 99 gives exactly 0.10 per item.
  for (int I = 1; I <= ItensNotaTotaisBench; ++I)
    Sql.push_back("insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
                  " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, INCORPORANOTOTAL, FK_NATUREZAFISCAL) values (" +
                  std::to_string(1000 + I) + ", 100, " + std::to_string(I) + ", 50, 'P1', 10, 10, 100, 'S', 70)");
  return Sql;
}

void BM_TotalizaNota(benchmark::State& Estado) {
  TSessaoTelas Sessao;
  Sessao.Executa(CadastroNotaTotaisBench());
  // After the inserts, so that the settings just written are the ones in use.
  RecarregaConfiguracaoLoja();
  GravaIniCliente("Client", "SerieNota", "30");
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // Only registered here; it runs when the form is opened at the end of the function, and closes
  // it.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
    auto* Altera = TDriverSemJanela::Procura<TControl>(Tela, "BtnAltera");
    if (!Altera) throw std::runtime_error("sem o botão de alteração");
    TDriverSemJanela::Clica(*Altera);
    // Checked before timing: with fewer items loaded the loop would still run and report a time
    // that looks better than it is.
    if (Tela.cdsItensNotaFiscalSaida.RecordCount() != ItensNotaTotaisBench)
      throw std::runtime_error("itens da nota não lidos");
    const auto& Totaliza = RotinasNotaSaida().TotalizaNota;
    // Each round totals the same invoice again with the same flags, so the work does not change
    // from one round to the next.
    for (auto _ : Estado) Totaliza(Tela, true, false, false);
    // 990 x 100 = 99,000 after any number of rounds, which shows that the total is computed afresh
    // and not accumulated. Rounding to cents comes first because the value is compared as floating
    // point.
    if (Arredonda(2, Tela.DataSet().FieldByName("TOTALMERCADORIAS").AsFloat()) != 99000)
      throw std::runtime_error("nota não totalizada: " + Tela.DataSet().FieldByName("TOTALMERCADORIAS").AsString());
    // Queued before the cancel button is clicked, so that a confirmation finds its answer.
    Roteiro.Responde("Sim");
    if (auto* Cancela = TDriverSemJanela::Procura<TControl>(Tela, "BtnCancela")) TDriverSemJanela::Clica(*Cancela);
    F.Close();
  });
  AbreCadNotaFiscalSaida(nullptr, 100, 0, "");
  // One item of the rate is a whole invoice totalled, not one of its 990 lines.
  Estado.SetItemsProcessed(Estado.iterations());
}

// One invoice item with the seeded quantity and total as defaults. The taxes stay at zero, yet
// they are still read and added, which is the cost being measured.
struct TItemTotaisBench {
  long double Quantidade = 10, Total = 100, Frete = 0, Icms = 0, Ipi = 0, Pis = 0, Cofins = 0;
};

// Needs two passes, like any proportional share: the goods total must be complete before the first
// item's part of the freight can be worked out.
void BM_TotalizaNota_Base(benchmark::State& Estado) {
  std::vector<TItemTotaisBench> Itens(ItensNotaTotaisBench);
  for (auto _ : Estado) {
    long double Mercadorias = 0;
    for (const TItemTotaisBench& I : Itens) Mercadorias += I.Total;
    // The slots are quantity, freight, ICMS plus IPI, PIS and COFINS, in that order.
    long double Soma[5] = {};
    for (TItemTotaisBench& I : Itens) {
      // 99 repeats the freight of the seeded invoice: 99 x 100 / 99,000 = 0.10. The value is
      // assigned and not added, so rounds do not build on each other.
      I.Frete = Arredonda(2, 99 * I.Total / Mercadorias);
      Soma[0] += I.Quantidade;
      Soma[1] += I.Frete;
      Soma[2] += I.Icms + I.Ipi;
      Soma[3] += I.Pis;
      Soma[4] += I.Cofins;
    }
    // Keeps the compiler from dropping sums and shares that nothing else reads.
    benchmark::DoNotOptimize(Soma);
    benchmark::DoNotOptimize(Itens.data());
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

BENCHMARK(BM_TotalizaNota_Base);
// In milliseconds, unlike the baseline, which is reported in the default nanoseconds.
BENCHMARK(BM_TotalizaNota)->Unit(benchmark::kMillisecond);

}  // namespace
