// A remittance of 10,000 boletos and the bank's return paying them all,
// through the screens' routine and the server modules in-process on a real
// database: the boletos listed, the file written and stored with its titles
// (each boleto marked sent), the return read, matched and confirmed (each
// installment settled). The baseline is the layout alone writing the same
// titles' remittance file and reading the same return; the floor is the
// database alone taking the rows the routine writes, by statements prepared
// once, in one transaction, under the same triggers. Between iterations the
// remittance, the return and their settlements are undone, outside the
// timing. Run by hand pinned to one core:
// taskset -c 2 build/tests/forms/bench_forms --benchmark_filter=RemessaERetorno
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "boleto/ArquivoCnab.h"
#include "platform/db/Query.h"
#include "boleto/Boleto.h"
#include "forms/faturamento/CobrancaBoletos.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CobrancaBoletosTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

constexpr int BoletosBench = 10000;

// The fixture's title with 10,000 installments of 100,00, each with its boleto generated.
std::vector<std::string> BoletosDoBench() {
  std::vector<std::string> Comandos;
  for (int I = 1; I <= BoletosBench; ++I) {
    const std::string N = std::to_string(I), P = std::to_string(100000 + I);
    Comandos.push_back(
        "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA,"
        " FK_TIPOPAGAMENTORECEBIMENTO, DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, VALOREMABERTOPARCELA,"
        " DATAVENCIMENTO) values (" +
        P + ", 10, " + N + ", 6, 'B-" + N + "', 100, 100, 100, dateadd(" + N + " day to date '2027-02-01'))");
    Comandos.push_back(
        "insert into BOLETOS (PK, FK_EMPRESAS, FK_CARTEIRASCONTACORRENTE, FK_ENTIDADES, NOSSONUMERO,"
        " NUMERODOCUMENTO, VALOR, EMISSAO, VENCIMENTO) values (" +
        N + ", 1, 7, 41, '" + N + "', 'B-" + N + "', 100, date '2027-01-01', dateadd(" + N +
        " day to date '2027-02-01'))");
    Comandos.push_back("insert into BOLETOPARCPAGARRECEBER (FK_BOLETOS, FK_PARCPAGARRECEBER) values (" + N + ", " + P +
                       ")");
    Comandos.push_back("insert into HISTORICOBOLETO (FK_BOLETOS, FK_STATUSBOLETO, DATA) values (" + N +
                       ", 1, current_date)");
  }
  return Comandos;
}

const std::vector<std::string> DesfazCobranca = {"delete from RETORNOBOLETOSTITULOS",
                                                 "delete from RETORNOBOLETOS",
                                                 "delete from PARCELASPAGASBAIXA",
                                                 "delete from BAIXAPAGARRECEBER",
                                                 "delete from REMESSABOLETOSTITULOS",
                                                 "delete from REMESSABOLETOS",
                                                 "delete from HISTORICOBOLETO where FK_STATUSBOLETO <> 1"};

class TCobrancaBench {
public:
  TCobrancaBench() {
    Sessao.Executa(DadosCobranca());
    Sessao.Executa(BoletosDoBench());
    std::filesystem::create_directories(Pasta);
  }
  ~TCobrancaBench() { std::filesystem::remove_all(Pasta); }
  // The remittance written by the routine; the path of its file.
  std::string Remessa(TCobrancaBoletos& Cobranca) {
    Cobranca.AbreRemessa(7);
    const std::string Arquivo = Cobranca.GeraRemessa(Pasta.string());
    if (Arquivo.empty() || Cobranca.ItensRemessa().size() != BoletosBench) throw std::runtime_error("remessa");
    return Arquivo;
  }
  void Desfaz(const std::string& Arquivo) {
    Sessao.Executa(DesfazCobranca);
    std::filesystem::remove(Arquivo);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  const std::filesystem::path Pasta = std::filesystem::temp_directory_path() / ("bench-cobranca-" + std::to_string(getpid()));
  const std::string Retorno = (Pasta / "RETORNO.RET").string();
};

void BM_RemessaERetorno10k_Base(benchmark::State& Estado) {
  TCobrancaBench B;
  TCobrancaBoletos Cobranca;
  const std::string Arquivo = B.Remessa(Cobranca);
  GravaArquivoRemessa(B.Retorno, RetornoPagoDaRemessa(LeArquivoRetorno(Arquivo), "10000"));
  TVEZuBoleto& Boleto = Cobranca.Boleto();
  TVEZuBancoClass& Banco = Boleto.Banco.BancoClass();
  const std::string Copia = (B.Pasta / "COPIA.REM").string();
  for (auto _ : Estado) {
    std::filesystem::remove(Copia);
    {
      TVEZuArquivoRemessa Saida(Boleto, Copia);
      TVEZuRemessa Remessa(Saida);
      Banco.MontaCabecalhoRemessa400(1, Remessa);
      for (size_t I = 0; I < Boleto.ListadeBoletos.Quantidade(); ++I)
        Banco.MontaDetalheRemessa400(Boleto.ListadeBoletos.PegaTitulo(I), Remessa);
      Banco.MontaRodapeRemessa400(Remessa);
      Saida.Conclui();
    }
    TVEZuBoleto Leitura;
    Leitura.Banco.AtribuiTipoCobranca(Boleto.Banco.TipoCobranca());
    Leitura.LeCedenteRetorno = true;
    Leitura.Banco.BancoClass().LeRetorno400(LeArquivoRetorno(B.Retorno));
    if (Leitura.ListadeBoletos.Quantidade() != BoletosBench) throw std::runtime_error("retorno");
  }
  Estado.SetItemsProcessed(Estado.iterations() * BoletosBench);
}

// The tables the routine writes, in the order it writes them.
const std::vector<std::string> TabelasDaCobranca = {"REMESSABOLETOS",     "REMESSABOLETOSTITULOS",
                                                    "BAIXAPAGARRECEBER",  "PARCELASPAGASBAIXA",
                                                    "RETORNOBOLETOS",     "RETORNOBOLETOSTITULOS"};

// One table's rows as the routine wrote them, and the statement that inserts one.
struct TLinhasTabela {
  std::string Insercao;
  std::vector<std::vector<TValor>> Linhas;
};

TLinhasTabela LinhasDaTabela(TKvDataBase& Banco, const std::string& Tabela) {
  TLinhasTabela Lidas;
  std::string Colunas, Valores;
  for (const std::vector<std::string>& Coluna :
       Linhas(Banco,
              "select trim(R.RDB$FIELD_NAME) from RDB$RELATION_FIELDS R join RDB$FIELDS F"
              " on F.RDB$FIELD_NAME = R.RDB$FIELD_SOURCE where R.RDB$RELATION_NAME = :Tabela"
              " and F.RDB$COMPUTED_BLR is null order by R.RDB$FIELD_POSITION",
              {T(Tabela)})) {
    Colunas += (Colunas.empty() ? "" : ", ") + Coluna[0];
    Valores += (Valores.empty() ? ":" : ", :") + Coluna[0];
  }
  Lidas.Insercao = "insert into " + Tabela + " (" + Colunas + ") values (" + Valores + ")";
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText("select " + Colunas + " from " + Tabela + " order by PK");
  for (Q.Open(); !Q.Eof(); Q.Next()) Lidas.Linhas.push_back(Q.Valores());
  Q.Close();
  return Lidas;
}

void BM_RemessaERetorno10k_PisoBanco(benchmark::State& Estado) {
  TCobrancaBench B;
  std::vector<TLinhasTabela> Tabelas;
  {
    TCobrancaBoletos Cobranca;
    const std::string Arquivo = B.Remessa(Cobranca);
    GravaArquivoRemessa(B.Retorno, RetornoPagoDaRemessa(LeArquivoRetorno(Arquivo), "10000"));
    if (!Cobranca.LeRetorno(7, B.Retorno) || !Cobranca.ConfirmaRetorno()) throw std::runtime_error("retorno");
    for (const std::string& Tabela : TabelasDaCobranca) Tabelas.push_back(LinhasDaTabela(B.Sessao.Banco(), Tabela));
    B.Desfaz(Arquivo);
  }
  TKvTransaction Transacao;
  Transacao.SetDefaultDatabase(&B.Sessao.Banco());
  std::vector<std::unique_ptr<TKvQuery>> Insercoes;
  for (const TLinhasTabela& Tabela : Tabelas) {
    Insercoes.push_back(std::make_unique<TKvQuery>());
    Insercoes.back()->SetDatabase(&B.Sessao.Banco());
    Insercoes.back()->SetTransaction(&Transacao);
    Insercoes.back()->SetSQLText(Tabela.Insercao);
  }
  for (auto _ : Estado) {
    Transacao.StartTransaction();
    for (size_t I = 0; I < Tabelas.size(); ++I)
      for (const std::vector<TValor>& Linha : Tabelas[I].Linhas) {
        for (size_t C = 0; C < Linha.size(); ++C) Insercoes[I]->Params()[C].SetValue(Linha[C]);
        Insercoes[I]->ExecutaSQL();
      }
    Transacao.Commit();
    Estado.PauseTiming();
    B.Sessao.Executa(DesfazCobranca);
    Estado.ResumeTiming();
  }
  Estado.SetItemsProcessed(Estado.iterations() * BoletosBench);
}

void BM_RemessaERetorno10k(benchmark::State& Estado) {
  TCobrancaBench B;
  {
    TCobrancaBoletos Cobranca;
    const std::string Arquivo = B.Remessa(Cobranca);
    GravaArquivoRemessa(B.Retorno, RetornoPagoDaRemessa(LeArquivoRetorno(Arquivo), "10000"));
    B.Desfaz(Arquivo);
  }
  for (auto _ : Estado) {
    TCobrancaBoletos Cobranca;
    const std::string Arquivo = B.Remessa(Cobranca);
    if (!Cobranca.LeRetorno(7, B.Retorno) || !Cobranca.ConfirmaRetorno()) throw std::runtime_error("retorno");
    Estado.PauseTiming();
    B.Desfaz(Arquivo);
    Estado.ResumeTiming();
  }
  Estado.SetItemsProcessed(Estado.iterations() * BoletosBench);
}

}  // namespace

BENCHMARK(BM_RemessaERetorno10k_Base)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemessaERetorno10k_PisoBanco)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RemessaERetorno10k)->Unit(benchmark::kMillisecond)->Iterations(1);
