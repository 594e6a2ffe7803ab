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
#include "regras/financeiro/PlanoParcelamento.h"

namespace {

constexpr int DiasDeBusca = 366;
constexpr int Segunda = 2, Sexta = 6;

// The installments at 2 decimals.
TDecimal Centavos(const TDecimal& Valor) { return Valor.ComEscala(2); }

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
  TDecimal ApagaAcimaDe(int Mantidas) {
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
    return Centavos(Soma);
  }

  void Acrescenta(int K, TDateTime Vencimento, const TDecimal& Valor) {
    Parcelas.Append();
    Parcelas.FieldByName("FK_TituloPagarReceber").SetAsInteger(Pk);
    Parcelas.FieldByName("NumeroDaParcela").SetAsInteger(K);
    Parcelas.FieldByName("DocumentoParcela")
        .SetAsString(Titulo.FieldByName("Documento").AsString() + "-" + std::to_string(K) + "/" +
                     std::to_string(NumeroParcelas));
    Parcelas.FieldByName("ValorParcela").SetAsBCD(Valor);
    Parcelas.FieldByName("ValorTotal").SetAsBCD(Valor);
    Parcelas.FieldByName("ValorEmAbertoParcela").SetAsBCD(Valor);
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
                        std::string Plano, const std::string& Flag1, const TDecimal& Valor1, const std::string& Flag2,
                        const TDecimal& Valor2) {
  const int P = ParcelaInicial, N = NumeroParcelas;
  TControlesDesligados Desligados(Parcelas);
  TGeracaoTitulo G{Titulo, Parcelas, N};
  const TDecimal Mantido = G.ApagaAcimaDe(P);
  const TDecimal Extras = (Flag1 == "S" ? Valor1 : TDecimal()) + (Flag2 == "S" ? Valor2 : TDecimal());
  const TDecimal Total = Titulo.FieldByName("ValorTotal").AsBCD();
  // Installment 1 carries the extras: generated, the split leaves them out; kept, they are in Mantido.
  const TDecimal Repartido = Total - Mantido - (P == 0 ? Extras : TDecimal());
  const int Entidade = Titulo.FieldByName("FK_Entidades").AsInteger();
  const TDiasPagamento Dias = TDiasPagamento::DaEntidade(Entidade);
  const TDateTime Inicio = CalculaInicioCobranca(Dias.InicioCobranca, Titulo.FieldByName("DataEmissao").AsDateTime());
  if (const TField* Fixo = Titulo.FindField("CalcParcelasDiasFixo"); Fixo && !Fixo->AsString().empty())
    Plano = Fixo->AsString();
  const bool ComPlano = !Plano.empty();
  // Each share rounded once to the cent; the last takes the rest.
  TDecimal Soma;
  for (int K = 1; K <= N; ++K) {
    int Deslocamento = 30 * (K - 1);
    TDecimal Valor;
    if (ComPlano) {
      const TParPlano Par = ExtraiParPlano(Plano);
      if (K <= P) continue;
      Deslocamento = Par.Dias;
      Valor = TDecimal::Percentual(Par.Percentual, Repartido, 2);
    } else {
      if (K <= P) continue;
      Valor = TDecimal::Quociente(Repartido, TDecimal(N - P, 0), 2);
    }
    if (K == 1) Valor += Extras;
    if (K == N) Valor = Centavos(Total - Mantido - Soma);
    Soma = Centavos(Soma + Valor);
    G.Acrescenta(K, Dias.Ajusta(Inicio + Deslocamento, Entidade), Valor);
  }
  G.Posiciona(P == 0 ? 1 : P);
}

void RecalculaValoresParcelas(TClientDataSet& Parcelas, int NumeroParcelas, const std::string& Flag1,
                              const TDecimal& TotalAnterior, const TDecimal& NovoTotal, const TDecimal& Valor1,
                              const std::string& Flag2, const TDecimal& Valor2) {
  const TDecimal Extras = (Flag1 == "S" ? Valor1 : TDecimal()) + (Flag2 == "S" ? Valor2 : TDecimal());
  const TDecimal &Anterior = TotalAnterior, &Novo = NovoTotal;
  // Each installment rounded once to the cent; the last takes the rest.
  const TDecimal Parte = TDecimal::Quociente(Novo - Extras, TDecimal(NumeroParcelas, 0), 2);
  TDecimal Soma;
  ReescreveParcelas(Parcelas, [&] {
    const int Numero = Parcelas.FieldByName("NumeroDaParcela").AsInteger();
    TDecimal Valor;
    if (Numero == NumeroParcelas)
      Valor = Centavos(Novo - Soma);
    else if (!Anterior.EhZero())
      Valor = TDecimal::Proporcao(Novo, Parcelas.FieldByName("ValorParcela").AsBCD(), Anterior, 2);
    else
      Valor = Parte + (Numero == 1 ? Extras : TDecimal());
    Soma = Centavos(Soma + Valor);
    Parcelas.FieldByName("ValorParcela").SetAsBCD(Valor);
    Parcelas.FieldByName("ValorTotal").SetAsBCD(Centavos(Valor - Parcelas.FieldByName("ValorAbatimento").AsBCD()));
    Parcelas.FieldByName("ValorEmAbertoParcela").SetAsBCD(Valor);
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
  const TDecimal Venda = Controle.FieldByName("ValorVenda").AsBCD();
  const TDecimal Taxa = Controle.FieldByName("TaxaAdministrativa").AsBCD();
  TDateTime Data = Controle.FieldByName("DataLancamento").AsDateTime() + Controle.FieldByName("CalcDiasRepasse").AsInteger();
  TDecimal Base, Soma;
  for (int K = 1; K <= N; ++K, Data += 30) {
    TDecimal Valor;
    if (K == 1) {
      Base = Soma = Valor = TDecimal::Quociente(Venda, TDecimal(N, 0), 2);
    } else if (K == N) {
      Valor = Centavos(Venda - Soma);
    } else {
      Valor = Base;
      Soma = Centavos(Soma + Base);
    }
    // What the administrator hands over: the share less its fee, rounded once.
    const TDecimal Receber = TDecimal::Percentual(TDecimal(100, 0) - Taxa, Valor, 2);
    Repasses.Append();
    Repasses.FieldByName("NumeroParcela").SetAsInteger(K);
    Repasses.FieldByName("FK_ControleCartao").SetValue(Controle.FieldByName("PK").Value());
    Repasses.FieldByName("DataRepasse").SetAsDateTime(DiaUtilEmpresa(Data));
    Repasses.FieldByName("ValorParcela").SetAsBCD(Valor);
    Repasses.FieldByName("ValorReceber").SetAsBCD(Receber);
    Repasses.FieldByName("ValorEmAberto").SetAsBCD(Receber);
    Repasses.Post();
  }
  Repasses.First();
}
