// The invoice title's installments generated again, 24 of them, with the
// cost-centre apportionment of 3 lines recomputed, on the outgoing invoice
// form headless (each call reads the terms, the customer and the currency
// on the server); beside it, _Base splits the same value and lines over a
// vector of structs. Run by hand pinned to one core:
// taskset -c 2 build/tests/forms/bench_forms --benchmark_filter=Parcelas
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/base/DataHora.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Times the regeneration of one title's installments on the headless invoice form and, for scale,
// the same split done with plain arithmetic. The form's benchmark seeds the database, registers a
// callback and opens the invoice; the measuring happens inside that callback, while the form is
// open. Only the generating call is in the timed loop, and the row counts are checked after it.
// The constant has to agree with the 24 written in the SQL of the terms and of the title, or that
// check throws.
constexpr int ParcelasDoTitulo = 24;

// Invoice 100 of 1000,00 for customer 10 with its title on terms 60 (24
// installments, no plan) and 3 cost-centre lines.
std::vector<std::string> CadastroTituloBench() {
  // The order matters: a row comes after the rows its foreign keys point to. The settings use
  // "update or insert" because the company may already have its row. The three apportionment lines
  // add up to the whole: 33.33 + 33.33 + 33.34 = 100 % and 333.3 + 333.3 + 333.4 = 1000.
  return {
      "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
      "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, UTILIZARATEIOCENTROCUSTO) values (1, 'S')"
      " matching (FK_EMPRESA)",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, GERAFINANCEIRO) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'S')",
      "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
      " values (1, 1, 'NOTA', 1, 1)",
      "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
      " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (50, 1, 'P1', 'PARAFUSO')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (50, 50, 'P1')",
      "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS, NUMEROPARCELAS, UTILIZATITULOSRECEBER)"
      " values (60, 60, 'MENSAL', 1, 24, 'S')",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
      " DATAEMISSAO, STATUSNOTA, FK_FINALIDADEEMISSAONF, TOTALNOTASAIDA, TOTALMERCADORIAS)"
      " values (100, 1, 30, 20, 100, 10, current_date, 'N', 1, 1000, 1000)",
      "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO, GERAFINANCEIRO)"
      " values (70, 1, '5.101', 'S', 'S')",
      "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
      " QUANTIDADEITEM, VALORTOTAL, FK_NATUREZAFISCAL) values (101, 100, 1, 50, 'P1', 1, 1000, 70)",
      "insert into TITULOPAGARRECEBER (PK, FK_NOTAFISCALSAIDA, FK_EMPRESAS, FK_ENTIDADES, PAGARRECEBER,"
      " FK_CONDICAOPAGAMENTO, QUANTIDADEPARCELAS, VALORORIGINAL, VALORTOTAL, DATAEMISSAO)"
      " values (200, 100, 1, 10, 'R', 60, 24, 1000, 1000, current_date)",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (81, 1, 1, 'LOJA')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (82, 1, 2, 'FABRICA')",
      "insert into CENTROCUSTO (PK, FK_GRUPOEMPRESAS, CODIGOCENTROCUSTO, DESCRICAO) values (83, 1, 3, 'DEPOSITO')",
      "insert into APROPRIACAOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_EMPRESAS, FK_TITULOPAGARRECEBER, PERCENTUAL, VALOR)"
      " values (1, 81, 1, 200, 33.33, 333.3)",
      "insert into APROPRIACAOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_EMPRESAS, FK_TITULOPAGARRECEBER, PERCENTUAL, VALOR)"
      " values (2, 82, 1, 200, 33.33, 333.3)",
      "insert into APROPRIACAOCENTROCUSTO (PK, FK_CENTROCUSTO, FK_EMPRESAS, FK_TITULOPAGARRECEBER, PERCENTUAL, VALOR)"
      " values (3, 83, 1, 200, 33.34, 333.4)",
  };
}

void BM_ParcelasCondicaoNota(benchmark::State& Estado) {
  // Declared first and so destroyed last, after the window driver and the script of answers.
  TSessaoTelas Sessao;
  Sessao.Executa(CadastroTituloBench());
  // Called after the inserts so that the settings just written are the ones in use.
  RecarregaConfiguracaoLoja();
  // 30 is the key of the series inserted above, the one invoice 100 belongs to.
  GravaIniCliente("Client", "SerieNota", "30");
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // Registered before the form is opened at the end of the function; the form is worked on and
  // closed in here.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
    auto* Altera = TDriverSemJanela::Procura<TControl>(Tela, "BtnAltera");
    if (!Altera) throw std::runtime_error("sem o botão de alteração");
    // The form is put into alteration first, since the routine rewrites the title's installments
    // and apportionment.
    TDriverSemJanela::Clica(*Altera);
    // Bound once outside the loop, so that fetching the routine is not part of the time.
    const auto& Gera = RotinasNotaSaida().GeraParcelasCondicao;
    // The clock runs only within this loop; the seeding and opening before it and the cancelling
    // after it are not measured.
    for (auto _ : Estado) Gera(Tela, true, TDecimal());
    // Checked after many rounds on the same title: still 24 and 3 rows means that each round
    // replaces the previous rows instead of adding to them.
    if (Tela.cdsParcelasReceber().RecordCount() != ParcelasDoTitulo || Tela.cdsApropriacaoCentroCustos().RecordCount() != 3)
      throw std::runtime_error("parcelas ou rateio não gerados");
    // The answer is queued before the click, so that it is there when cancelling asks for
    // confirmation.
    Roteiro.Responde("Sim");
    if (auto* Cancela = TDriverSemJanela::Procura<TControl>(Tela, "BtnCancela")) TDriverSemJanela::Clica(*Cancela);
    F.Close();
  });
  AbreCadNotaFiscalSaida(nullptr, 100, 0, "");
  // One item is one whole regeneration, so the rate reads as titles per second and not
  // installments per second.
  Estado.SetItemsProcessed(Estado.iterations());
}

// One installment of the baseline. Numero counts from 1, and Vencimento is in days, so whole
// numbers can be added to it.
struct TParcelaBench {
  int Numero = 0;
  TDateTime Vencimento = 0;
  long double Valor = 0;
};
// One cost-centre line of the baseline: the percentage is given and stays fixed, the value is
// overwritten in each round.
struct TLinhaRateioBench {
  int CentroCusto = 0;
  long double Percentual = 0, Valor = 0;
};

// The floor to compare the form with: the same value, count and percentages, with no dataset, form
// or server involved.
void BM_ParcelasCondicaoNota_Base(benchmark::State& Estado) {
  const long double Total = 1000;
  const TDateTime Emissao = EncodeDate(2024, 1, 10);
  // Allocated before the loop and reused, so that the rounds measure arithmetic and not memory
  // allocation.
  std::vector<TParcelaBench> Parcelas(ParcelasDoTitulo);
  std::vector<TLinhaRateioBench> Linhas = {{81, 33.33L, 0}, {82, 33.33L, 0}, {83, 33.34L, 0}};
  for (auto _ : Estado) {
    long double Soma = 0;
    for (int I = 0; I < ParcelasDoTitulo; ++I) {
      // The last installment takes what is left, so the sum is exact whatever the rounding: 1000 /
      // 24 rounds to 41.67, 23 of them make 958.41 and the 24th is 41.59.
      const long double Valor = I + 1 == ParcelasDoTitulo ? Total - Soma : Arredonda(2, Total / ParcelasDoTitulo);
      // The first falls due on the issue date itself and the others 30 days apart, the last one
      // 690 days later.
      Parcelas[static_cast<size_t>(I)] = {I + 1, Emissao + 30 * I, Valor};
      Soma += Valor;
    }
    long double Apropriado = 0;
    for (size_t I = 0; I < Linhas.size(); ++I) {
      // The same closing rule as for the installments: 333.30 twice, and the last line gets 1000 -
      // 666.60 = 333.40.
      Linhas[I].Valor = I + 1 == Linhas.size() ? Total - Apropriado : Arredonda(2, Total * Linhas[I].Percentual / 100);
      Apropriado += Linhas[I].Valor;
    }
    // Nothing reads the results, so they are handed to the library to keep the compiler from
    // discarding the work.
    benchmark::DoNotOptimize(Parcelas.data());
    benchmark::DoNotOptimize(Linhas.data());
  }
  Estado.SetItemsProcessed(Estado.iterations());
}

BENCHMARK(BM_ParcelasCondicaoNota_Base);
// Shown in milliseconds because each call goes to the server; the baseline keeps the default
// nanoseconds, so mind the units when comparing.
BENCHMARK(BM_ParcelasCondicaoNota)->Unit(benchmark::kMillisecond);

}  // namespace
