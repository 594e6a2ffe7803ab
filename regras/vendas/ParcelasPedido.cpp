#include "regras/vendas/ParcelasPedido.h"

#include <set>

#include "platform/base/Currency.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/data/Valor.h"

namespace {

double Centavos(double Valor) { return static_cast<double>(Arredonda(2, Valor)); }

// Where the order's and the quotation's definitions differ.
struct TCamposParcelas {
  const char* ValorTotal;
  const char* Ligacao;
  const char* Dias;
  const char* Vencimento;  // nullptr: none
  bool Insere;             // rows inserted rather than appended
};

constexpr TCamposParcelas CamposPedido{"ValorTotal", "FK_DefinicaoTituloPedido", "QtdeDiasParcela",
                                       "DataVencimento", false};
constexpr TCamposParcelas CamposOrcamento{"TotalPagar", "FK_Orcamento", "QtdeDias", nullptr, true};

struct TGeracao {
  const TCamposParcelas& Campos;
  TClientDataSet& Cabecalho;
  TClientDataSet& Parcelas;
  TDateTime DataBase;

  // Deletes the installments numbered above Mantidas and answers the sum of
  // the others, each number counted once.
  double ApagaAcimaDe(int Mantidas) {
    std::set<int> Contadas;
    double Soma = 0;
    Parcelas.First();
    while (!Parcelas.Eof()) {
      const int Numero = Parcelas.FieldByName("NumeroParcela").AsInteger();
      if (Numero > Mantidas) {
        Parcelas.Delete();
        Parcelas.First();
        continue;
      }
      if (Contadas.insert(Numero).second) Soma += Parcelas.FieldByName("Valor").AsFloat();
      Parcelas.Next();
    }
    return Soma;
  }

  void Nova(int Numero, int Dias) {
    if (Campos.Insere)
      Parcelas.Insert();
    else
      Parcelas.Append();
    Parcelas.FieldByName(Campos.Ligacao).SetValue(Cabecalho.FieldByName("PK").Value());
    Parcelas.FieldByName(Campos.Dias).SetAsInteger(Dias);
    if (Campos.Vencimento) Parcelas.FieldByName(Campos.Vencimento).SetAsDateTime(DataBase + Dias);
    Parcelas.FieldByName("NumeroParcela").SetAsInteger(Numero);
    Parcelas.FieldByName("Fk_TipoPagamentoRecebimento")
        .SetValue(Cabecalho.FieldByName("Fk_TipoPagamentoRecebimento").Value());
    Parcelas.FieldByName("Descricao").SetValue(Cabecalho.FieldByName("CalcTipoPagamento").Value());
  }

  void Grava(double Valor) {
    Parcelas.FieldByName("Valor").SetAsFloat(Valor);
    Parcelas.Post();
  }

  void Executa(int K, int N, std::string Plano, bool StPrimeira, double St, bool IpiPrimeira, double Ipi) {
    int D = K > 0 && !Parcelas.IsEmpty() ? Parcelas.FieldByName(Campos.Dias).AsInteger() : 0;
    const double Mantido = ApagaAcimaDe(K);
    const double Total = Cabecalho.FieldByName(Campos.ValorTotal).AsFloat();
    const double Impostos = (StPrimeira ? St : 0) + (IpiPrimeira ? Ipi : 0);
    double A = Total - Mantido - Impostos;
    if (!Plano.empty()) {
      A += Mantido;
      double Acumulado = Mantido;
      for (int I = 1; I <= N; ++I) {
        const TParPlano Par = ExtraiParPlano(Plano);
        if (I <= K) continue;
        Nova(I, Par.Dias);
        double Valor;
        if (I == N) {
          A += Impostos;
          Valor = Centavos(A - Acumulado);
        } else {
          Valor = Centavos(Par.Percentual * A / 100) + (I == 1 ? Impostos : 0);
        }
        Acumulado += Valor;
        Grava(Valor);
      }
    } else {
      double Acumulado = 0;
      for (int I = K + 1; I <= N; ++I) {
        D += I == 1 ? 0 : 30;
        Nova(I, D);
        const double Parte = Centavos(A / (N - K));
        double Valor = Parte;
        if (I == K + 1) {
          Valor += I == 1 ? Impostos : 0;
          Acumulado = Valor;
        } else if (I == N) {
          Valor = Total - Mantido - Acumulado;
        } else {
          Acumulado += Parte;
        }
        Grava(Valor);
      }
    }
    if (K == 0) Parcelas.First();
  }
};

}  // namespace

TDateTime DataBaseParcelas(TDateTime DataEntrega, TDateTime DataEmissao) {
  return DataEntrega == 0 ? DataEmissao : DataEntrega;
}

void GeraParcelasPedido(int KeepCount, int InstallmentCount, TClientDataSet& Header, TDateTime BaseDate,
                        TClientDataSet& Installments, std::string Plan, const std::string& StFirst, double StValue,
                        const std::string& IpiFirst, double IpiValue) {
  TGeracao{CamposPedido, Header, Installments, BaseDate}.Executa(KeepCount, InstallmentCount, std::move(Plan),
                                                                 StFirst == "S", StValue, IpiFirst == "S", IpiValue);
}

void GeraParcelasOrcamento(int KeepCount, int InstallmentCount, TClientDataSet& Header,
                           TClientDataSet& Installments, std::string Plan, const std::string& StFirst,
                           double StValue, const std::string& IpiFirst, double IpiValue) {
  TGeracao{CamposOrcamento, Header, Installments, 0}.Executa(KeepCount, InstallmentCount, std::move(Plan),
                                                             StFirst == "S", StValue, IpiFirst == "S", IpiValue);
}

TParcelasDefinePagto::TParcelasDefinePagto(double Total, TDateTime DataBase)
    : FTotal(Centavos(Total)), FDataBase(DataBase) {}

void TParcelasDefinePagto::Carrega(TClientDataSet& Installments) {
  FLinhas.clear();
  for (Installments.First(); !Installments.Eof(); Installments.Next()) {
    const int Dias = Installments.FieldByName("QtdeDiasParcela").AsInteger();
    FLinhas.push_back({Installments.FieldByName("NumeroParcela").AsInteger(), Dias, FDataBase + Dias,
                       Installments.FieldByName("Valor").AsFloat()});
  }
  if (FLinhas.empty()) AdicionaParcela();
}

namespace {

bool Reescala(const TCamposParcelas& Campos, TClientDataSet& Header, TClientDataSet& Installments,
              double ImpostosAnteriores, double ValorAnterior, double ImpostosNovos) {
  if (Centavos(ValorAnterior) == 0) return false;
  const double Total = Header.FieldByName(Campos.ValorTotal).AsFloat();
  const int Ultima = Header.FieldByName("NumeroParcelas").AsInteger();
  const double Fator = (Total - ImpostosNovos) / ValorAnterior;
  double Soma = 0;
  for (Installments.First(); !Installments.Eof(); Installments.Next()) {
    const int Numero = Installments.FieldByName("NumeroParcela").AsInteger();
    if (Numero == Ultima) continue;
    double Valor = Installments.FieldByName("Valor").AsFloat();
    if (Numero == 1) Valor = Centavos((Valor - ImpostosAnteriores) * Fator) + ImpostosNovos;
    else Valor = Centavos(Valor * Fator);
    Installments.Edit();
    Installments.FieldByName("Valor").SetAsFloat(Valor);
    Installments.Post();
    Soma += Valor;
  }
  if (Installments.Locate("NumeroParcela", {TValor::Inteiro32(Ultima)}, 0)) {
    Installments.Edit();
    Installments.FieldByName("Valor").SetAsFloat(Total - Soma);
    Installments.Post();
  }
  Installments.First();
  return true;
}

}  // namespace

bool ReescalaParcelas(TClientDataSet& Header, TClientDataSet& Installments, double ImpostosAnteriores,
                      double ValorAnterior, double ImpostosNovos) {
  return Reescala(CamposPedido, Header, Installments, ImpostosAnteriores, ValorAnterior, ImpostosNovos);
}

bool ReescalaParcelasOrcamento(TClientDataSet& Header, TClientDataSet& Installments, double ImpostosAnteriores,
                               double ValorAnterior, double ImpostosNovos) {
  return Reescala(CamposOrcamento, Header, Installments, ImpostosAnteriores, ValorAnterior, ImpostosNovos);
}

void TParcelasDefinePagto::DigitaDias(size_t Indice, int Dias) { FLinhas.at(Indice).Dias = Dias; }

void TParcelasDefinePagto::DigitaValor(size_t Indice, double Valor) { FLinhas.at(Indice).Valor = Valor; }

double TParcelasDefinePagto::Alocado() const {
  double Soma = 0;
  for (const TLinha& L : FLinhas) Soma = Centavos(Soma + L.Valor);
  return Soma;
}

void TParcelasDefinePagto::AdicionaParcela() {
  double Soma = 0;
  for (const TLinha& L : FLinhas) Soma += L.Valor;
  FLinhas.push_back({static_cast<int>(FLinhas.size()) + 1, std::nullopt, std::nullopt, Centavos(FTotal - Soma)});
}

void TParcelasDefinePagto::DiasExit(size_t Indice) {
  for (size_t I = Indice; I < FLinhas.size(); ++I)
    if (FLinhas[I].Dias) FLinhas[I].Data = FDataBase + *FLinhas[I].Dias;
}

void TParcelasDefinePagto::ValorExit(size_t Indice) {
  if (Centavos(FLinhas.at(Indice).Valor) == 0) {
    RemoveParcela(Indice);
    return;
  }
  const double Soma = Alocado();
  if (FTotal == Soma) return;
  if (FTotal > Soma && Indice + 1 == FLinhas.size())
    AdicionaParcela();
  else
    RedistribuiValores(Indice + 1);
}

size_t TParcelasDefinePagto::RemoveParcela(size_t Indice) {
  if (FLinhas.size() == 1) {
    FLinhas[0] = {1, 0, FDataBase, FTotal};
    return 0;
  }
  const int Numero = FLinhas.at(Indice).Numero;
  FLinhas.erase(FLinhas.begin() + static_cast<std::ptrdiff_t>(Indice));
  for (size_t I = Indice; I < FLinhas.size(); ++I) FLinhas[I].Numero = Numero + static_cast<int>(I - Indice);
  RedistribuiValores(Indice);
  return Indice == 0 ? 0 : Indice - 1;
}

void TParcelasDefinePagto::RedistribuiValores(size_t Ate) {
  double S = 0;
  for (size_t I = 0; I < Ate; ++I) S = Centavos(S + FLinhas[I].Valor);
  const size_t Linhas = FLinhas.size();
  if (Ate == Linhas) {
    const double G = Centavos((FTotal - S) / static_cast<double>(Linhas));
    for (size_t I = 0; I + 1 < Linhas; ++I) FLinhas[I].Valor += G;
    FLinhas.back().Valor += Centavos(FTotal - (S + G * static_cast<double>(Linhas - 1)));
    return;
  }
  const double G = Centavos((FTotal - S) / static_cast<double>(Linhas - Ate));
  if (G == 0) {
    FLinhas.resize(Ate);
    return;
  }
  for (size_t I = Ate; I + 1 < Linhas; ++I) {
    FLinhas[I].Valor = G;
    S = Centavos(S + G);
  }
  FLinhas.back().Valor = Centavos(FTotal - S);
}

bool TParcelasDefinePagto::ValoresConferem() const { return Centavos(FTotal) == Alocado(); }

void TParcelasDefinePagto::GravaParcelas(TClientDataSet& Header, TClientDataSet& Installments) const {
  const int Quantidade = static_cast<int>(FLinhas.size());
  Header.Edit();
  Header.FieldByName("NumeroParcelas").SetAsInteger(Quantidade);
  Header.Post();
  for (const TLinha& L : FLinhas) {
    if (Installments.Locate("NumeroParcela", {TValor::Inteiro32(L.Numero)}, 0))
      Installments.Edit();
    else
      Installments.Append();
    Installments.FieldByName("NumeroParcela").SetAsInteger(L.Numero);
    Installments.FieldByName("Valor").SetAsCurrency(Currency::DeDuplo(L.Valor));
    if (L.Dias)
      Installments.FieldByName("QtdeDiasParcela").SetAsInteger(*L.Dias);
    else
      Installments.FieldByName("QtdeDiasParcela").Clear();
    if (L.Data)
      Installments.FieldByName("DataVencimento").SetAsDateTime(*L.Data);
    else
      Installments.FieldByName("DataVencimento").Clear();
    Installments.Post();
  }
  Installments.First();
  while (!Installments.Eof()) {
    if (Installments.FieldByName("NumeroParcela").AsInteger() > Quantidade) {
      Installments.Delete();
      continue;
    }
    Installments.Next();
  }
}
