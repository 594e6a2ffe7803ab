#include "Lib/core/ParcelasTitulo.h"

#include <memory>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "regras/financeiro/PlanoParcelamento.h"

namespace {

constexpr int DiasDeBusca = 366;
constexpr int Segunda = 2, Sexta = 6;

long double Centavos(long double Valor) { return Arredonda(2, Valor); }

// The customer's payment weekdays, days of the month and start-of-charging rule.
struct TDiasPagamento {
  std::string Paga2a, Paga3a, Paga4a, Paga5a, Paga6a, PagaNosDias;
  int InicioCobranca = 0;

  static TDiasPagamento DaEntidade(int Entidade) {
    auto Q = ConsultaTela("Sistema.ParcelasDoCliente");
    Q->Params.ParamByName("FK_Entidades").Value = TValor::Inteiro32(Entidade);
    Q->Abre();
    TDiasPagamento D;
    if (Q->IsEmpty()) return D;
    D.Paga2a = Q->FieldByName("Paga2a").AsString();
    D.Paga3a = Q->FieldByName("Paga3a").AsString();
    D.Paga4a = Q->FieldByName("Paga4a").AsString();
    D.Paga5a = Q->FieldByName("Paga5a").AsString();
    D.Paga6a = Q->FieldByName("Paga6a").AsString();
    D.PagaNosDias = Q->FieldByName("PagaNosDias").AsString();
    D.InicioCobranca = Q->FieldByName("FK_InicioCobranca").AsInteger();
    return D;
  }

  TDateTime Ajusta(TDateTime Data, int Entidade) const {
    return AjustaVencimentoDiasPagamento(Paga2a, Paga3a, Paga4a, Data, Paga5a, Paga6a, PagaNosDias, Entidade);
  }
};

// The current company's next business day, weekends never worked.
TDateTime DiaUtilEmpresa(TDateTime Data) {
  ProximoDiaUtil(Data, "N", "N", KvAmbiente().PkEmpresa(), 0);
  return Data;
}

// Controls disabled while the rows are rewritten.
class TControlesDesligados {
public:
  explicit TControlesDesligados(TClientDataSet& D) : FD(D) { FD.DisableControls(); }
  ~TControlesDesligados() { FD.EnableControls(); }
  TControlesDesligados(const TControlesDesligados&) = delete;
  TControlesDesligados& operator=(const TControlesDesligados&) = delete;

private:
  TClientDataSet& FD;
};

// Every row rewritten by Reescreve and posted, the current row kept.
template <class F>
void ReescreveParcelas(TClientDataSet& Parcelas, F Reescreve) {
  TControlesDesligados Desligados(Parcelas);
  const TBookmark Marca = Parcelas.GetBookmark();
  for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) {
    Parcelas.Edit();
    Reescreve();
    Parcelas.Post();
  }
  if (!Parcelas.IsEmpty()) Parcelas.GotoBookmark(Marca);
}

void GravaVencimento(TClientDataSet& Parcelas, TDateTime Data) {
  Parcelas.FieldByName("DataVencimento").SetAsDateTime(Data);
  Parcelas.FieldByName("DataPrazoDesconto").SetAsDateTime(Data);
  Parcelas.FieldByName("DataPrazoMulta").SetAsDateTime(Data);
  Parcelas.FieldByName("DataPrevisao").SetAsDateTime(DiaUtilEmpresa(Data));
}

void CopiaCampo(TClientDataSet& Origem, TClientDataSet& Destino, const char* Campo) {
  Destino.FieldByName(Campo).SetValue(Origem.FieldByName(Campo).Value());
}

struct TGeracaoTitulo {
  TClientDataSet& Titulo;
  TClientDataSet& Parcelas;
  int NumeroParcelas;
  int Pk = Titulo.FieldByName("Pk").AsInteger();

  bool DoTitulo() const { return Parcelas.FieldByName("FK_TituloPagarReceber").AsInteger() == Pk; }

  // Deletes the title's installments above Mantidas; answers the kept ones' sum.
  // A delete may leave the dataset on a row already summed: the scan starts over.
  long double ApagaAcimaDe(int Mantidas) {
    TDecimal Soma;
    Parcelas.First();
    while (!Parcelas.Eof() && DoTitulo()) {
      if (Parcelas.FieldByName("NumeroDaParcela").AsInteger() > Mantidas) {
        Parcelas.Delete();
        Parcelas.First();
        Soma = TDecimal();
        continue;
      }
      Soma += Parcelas.FieldByName("ValorParcela").AsBCD();
      Parcelas.Next();
    }
    return Soma.ComEscala(2).ParaReal();
  }

  void Acrescenta(int K, TDateTime Vencimento, long double Valor) {
    Parcelas.Append();
    Parcelas.FieldByName("FK_TituloPagarReceber").SetAsInteger(Pk);
    Parcelas.FieldByName("NumeroDaParcela").SetAsInteger(K);
    Parcelas.FieldByName("DocumentoParcela")
        .SetAsString(Titulo.FieldByName("Documento").AsString() + "-" + std::to_string(K) + "/" +
                     std::to_string(NumeroParcelas));
    const double Centavo = static_cast<double>(Valor);
    Parcelas.FieldByName("ValorParcela").SetAsFloat(Centavo);
    Parcelas.FieldByName("ValorTotal").SetAsFloat(Centavo);
    Parcelas.FieldByName("ValorEmAbertoParcela").SetAsFloat(Centavo);
    CopiaCampo(Titulo, Parcelas, "FK_TipoPagamentoRecebimento");
    CopiaCampo(Titulo, Parcelas, "FK_ContaCorrente");
    for (const char* Opcional : {"FK_Bancos", "FK_TipoCobranca"})
      if (Parcelas.FindField(Opcional)) CopiaCampo(Titulo, Parcelas, Opcional);
    if (TField* Status = Parcelas.FindField("StatusAtual")) Status->SetAsString("Em Aberto");
    Parcelas.FieldByName("DataVencimento").SetAsDateTime(Vencimento);
    const TDateTime Util = DiaUtilEmpresa(Vencimento);
    Parcelas.FieldByName("DataPrevisao").SetAsDateTime(Util);
    Parcelas.FieldByName("DataPrazoMulta").SetAsDateTime(Util);
    Parcelas.Post();
  }

  void Posiciona(int Numero) {
    for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next())
      if (DoTitulo() && Parcelas.FieldByName("NumeroDaParcela").AsInteger() == Numero) return;
    Parcelas.First();
  }
};

}  // namespace

TDateTime AjustaVencimentoCliente(TDateTime Data, int Entidade) {
  return TDiasPagamento::DaEntidade(Entidade).Ajusta(Data, Entidade);
}

TDateTime ProximoDiaUtilEmpresa(TDateTime Data) { return DiaUtilEmpresa(Data); }

TDateTime AjustaVencimentoDiasPagamento(const std::string& Paga2a, const std::string& Paga3a,
                                        const std::string& Paga4a, TDateTime Data, const std::string& Paga5a,
                                        const std::string& Paga6a, const std::string& PagaNosDias, int Chave) {
  const std::string* const Dias[] = {&Paga2a, &Paga3a, &Paga4a, &Paga5a, &Paga6a};
  bool TodosIguais = true;
  for (const std::string* D : Dias) TodosIguais = TodosIguais && *D == Paga2a;
  if (PagaNosDias.empty() && TodosIguais) return Data;
  TDateTime Dia = Data;
  for (int Passo = 0; Passo < DiasDeBusca; ++Passo, Dia += 1) {
    if (!PagaNosDias.empty()) {
      const int DiaMes = DecodeDate(Dia).Dia;
      const std::string Texto = (DiaMes < 10 ? "0" : "") + std::to_string(DiaMes) + ";";
      if (PagaNosDias.find(Texto) != std::string::npos) return Dia;
      continue;
    }
    ProximoDiaUtil(Dia, "N", "N", Chave, 1);
    const int Semana = DayOfWeek(Dia);
    if (Semana >= Segunda && Semana <= Sexta && *Dias[Semana - Segunda] == "S") return Dia;
  }
  return Data;
}

TDateTime CalculaInicioCobranca(int Regra, TDateTime Data) {
  const TDataDecomposta D = DecodeDate(Data);
  const TDateTime ProximoMes = D.Mes == 12 ? EncodeDate(D.Ano + 1, 1, 1) : EncodeDate(D.Ano, D.Mes + 1, 1);
  switch (Regra) {
    case 2:
      return Data + (DayOfWeek(Data) == Segunda ? 7 : (Segunda + 7 - DayOfWeek(Data)) % 7);
    case 3:
      return D.Dia <= 10 ? EncodeDate(D.Ano, D.Mes, 11) : D.Dia <= 20 ? EncodeDate(D.Ano, D.Mes, 21) : ProximoMes;
    case 4:
      return D.Dia <= 15 ? EncodeDate(D.Ano, D.Mes, 16) : ProximoMes;
    case 5:
      return ProximoMes;
    default:
      return Data;
  }
}

void GeraParcelasTitulo(int ParcelaInicial, int NumeroParcelas, TClientDataSet& Titulo, TClientDataSet& Parcelas,
                        std::string Plano, const std::string& Flag1, long double Valor1, const std::string& Flag2,
                        long double Valor2) {
  const int P = ParcelaInicial, N = NumeroParcelas;
  TControlesDesligados Desligados(Parcelas);
  TGeracaoTitulo G{Titulo, Parcelas, N};
  const long double Mantido = G.ApagaAcimaDe(P);
  const long double Extras = (Flag1 == "S" ? Valor1 : 0) + (Flag2 == "S" ? Valor2 : 0);
  const long double Total = Titulo.FieldByName("ValorTotal").AsFloat();
  // Installment 1 carries the extras: generated, the split leaves them out; kept, they are in Mantido.
  const long double Repartido = Total - Mantido - (P == 0 ? Extras : 0);
  const int Entidade = Titulo.FieldByName("FK_Entidades").AsInteger();
  const TDiasPagamento Dias = TDiasPagamento::DaEntidade(Entidade);
  const TDateTime Inicio = CalculaInicioCobranca(Dias.InicioCobranca, Titulo.FieldByName("DataEmissao").AsDateTime());
  if (const TField* Fixo = Titulo.FindField("CalcParcelasDiasFixo"); Fixo && !Fixo->AsString().empty())
    Plano = Fixo->AsString();
  const bool ComPlano = !Plano.empty();
  long double Soma = 0;
  for (int K = 1; K <= N; ++K) {
    int Deslocamento = 30 * (K - 1);
    long double Valor = 0;
    if (ComPlano) {
      const TParPlano Par = ExtraiParPlano(Plano);
      if (K <= P) continue;
      Deslocamento = Par.Dias;
      Valor = Centavos(Par.Percentual * Repartido / 100);
    } else {
      if (K <= P) continue;
      Valor = Centavos(Repartido / (N - P));
    }
    if (K == 1) Valor += Extras;
    if (K == N) Valor = Centavos(Total - Mantido - Soma);
    Soma = Centavos(Soma + Valor);
    G.Acrescenta(K, Dias.Ajusta(Inicio + Deslocamento, Entidade), Valor);
  }
  G.Posiciona(P == 0 ? 1 : P);
}

void RecalculaValoresParcelas(TClientDataSet& Parcelas, int NumeroParcelas, const std::string& Flag1,
                              long double TotalAnterior, long double NovoTotal, long double Valor1,
                              const std::string& Flag2, long double Valor2) {
  const long double Extras = (Flag1 == "S" ? Valor1 : 0) + (Flag2 == "S" ? Valor2 : 0);
  const long double Parte = Centavos((NovoTotal - Extras) / NumeroParcelas);
  long double Soma = 0;
  ReescreveParcelas(Parcelas, [&] {
    const int Numero = Parcelas.FieldByName("NumeroDaParcela").AsInteger();
    long double Valor;
    if (Numero == NumeroParcelas)
      Valor = Centavos(NovoTotal - Soma);
    else if (TotalAnterior != 0)
      Valor = Centavos(NovoTotal / TotalAnterior * Parcelas.FieldByName("ValorParcela").AsFloat());
    else
      Valor = Parte + (Numero == 1 ? Extras : 0);
    Soma = Centavos(Soma + Valor);
    Parcelas.FieldByName("ValorParcela").SetAsFloat(static_cast<double>(Valor));
    Parcelas.FieldByName("ValorTotal")
        .SetAsFloat(static_cast<double>(Centavos(Valor - Parcelas.FieldByName("ValorAbatimento").AsFloat())));
    Parcelas.FieldByName("ValorEmAbertoParcela").SetAsFloat(static_cast<double>(Valor));
  });
}

void DeslocaVencimentosDataEmissao(TClientDataSet& Parcelas, int Entidade, TDateTime DataAnterior,
                                   TDateTime NovaData) {
  const TDiasPagamento Dias = TDiasPagamento::DaEntidade(Entidade);
  const TDateTime Deslocamento =
      CalculaInicioCobranca(Dias.InicioCobranca, NovaData) - CalculaInicioCobranca(Dias.InicioCobranca, DataAnterior);
  ReescreveParcelas(Parcelas, [&] {
    GravaVencimento(Parcelas,
                    Dias.Ajusta(Parcelas.FieldByName("DataVencimento").AsDateTime() + Deslocamento, Entidade));
  });
}

void DeslocaVencimentosParcelas(TClientDataSet& Parcelas, int Dias) {
  ReescreveParcelas(Parcelas,
                    [&] { GravaVencimento(Parcelas, Parcelas.FieldByName("DataVencimento").AsDateTime() + Dias); });
}

void AtualizaDocumentoParcelas(TClientDataSet& Parcelas, const std::string& Anterior, const std::string& Novo) {
  const std::string Prefixo = Utf8::Apara(Anterior) + "-";
  ReescreveParcelas(Parcelas, [&] {
    TField& Documento = Parcelas.FieldByName("DocumentoParcela");
    const std::string Atual = Documento.AsString();
    if (Atual.rfind(Prefixo, 0) == 0) Documento.SetAsString(Novo + Atual.substr(Prefixo.size() - 1));
  });
}

void GeraParcelasRepasseCartao(TClientDataSet& Controle, TClientDataSet& Repasses) {
  TControlesDesligados Desligados(Repasses);
  while (!Repasses.IsEmpty()) {
    Repasses.First();
    Repasses.Delete();
  }
  const int N = Controle.FieldByName("ParcPelaAdministradora").AsString() == "S"
                    ? 1
                    : Controle.FieldByName("NumeroParcelas").AsInteger();
  const long double Venda = Controle.FieldByName("ValorVenda").AsFloat();
  const long double Taxa = Controle.FieldByName("TaxaAdministrativa").AsFloat();
  TDateTime Data = Controle.FieldByName("DataLancamento").AsDateTime() + Controle.FieldByName("CalcDiasRepasse").AsInteger();
  long double Base = 0, Soma = 0;
  for (int K = 1; K <= N; ++K, Data += 30) {
    long double Valor;
    if (K == 1) {
      Base = Soma = Valor = Centavos(Venda / N);
    } else if (K == N) {
      Valor = Centavos(Venda - Soma);
    } else {
      Valor = Base;
      Soma = Centavos(Soma + Base);
    }
    const long double Receber = Centavos(Valor * (100 - Taxa) / 100);
    Repasses.Append();
    Repasses.FieldByName("NumeroParcela").SetAsInteger(K);
    Repasses.FieldByName("FK_ControleCartao").SetValue(Controle.FieldByName("PK").Value());
    Repasses.FieldByName("DataRepasse").SetAsDateTime(DiaUtilEmpresa(Data));
    Repasses.FieldByName("ValorParcela").SetAsFloat(static_cast<double>(Valor));
    Repasses.FieldByName("ValorReceber").SetAsFloat(static_cast<double>(Receber));
    Repasses.FieldByName("ValorEmAberto").SetAsFloat(static_cast<double>(Receber));
    Repasses.Post();
  }
  Repasses.First();
}
