#include "regras/vendas/ParcelasPedido.h"

#include <set>

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"

namespace {

constexpr int CasasValor = 2;

TDecimal Centavos(const TDecimal& Valor) { return Valor.ComEscala(CasasValor); }
TDecimal Inteiro(int64_t N) { return TDecimal(N, 0); }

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
  TDecimal ApagaAcimaDe(int Mantidas) {
    std::set<int> Contadas;
    TDecimal Soma;
    Parcelas.First();
    while (!Parcelas.Eof()) {
      const int Numero = Parcelas.FieldByName("NumeroParcela").AsInteger();
      if (Numero > Mantidas) {
        Parcelas.Delete();
        Parcelas.First();
        continue;
      }
      if (Contadas.insert(Numero).second) Soma += Parcelas.FieldByName("Valor").AsBCD();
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

  void Grava(const TDecimal& Valor) {
    Parcelas.FieldByName("Valor").SetAsBCD(Valor);
    Parcelas.Post();
  }

  void Executa(int K, int N, std::string Plano, bool StPrimeira, const TDecimal& St, bool IpiPrimeira,
               const TDecimal& Ipi) {
    int D = K > 0 && !Parcelas.IsEmpty() ? Parcelas.FieldByName(Campos.Dias).AsInteger() : 0;
    const TDecimal Mantido = ApagaAcimaDe(K);
    const TDecimal Total = Cabecalho.FieldByName(Campos.ValorTotal).AsBCD();
    TDecimal Impostos;
    if (StPrimeira) Impostos += St;
    if (IpiPrimeira) Impostos += Ipi;
    TDecimal A = Total - Mantido - Impostos;
    if (!Plano.empty()) {
      A += Mantido;
      TDecimal Acumulado = Mantido;
      for (int I = 1; I <= N; ++I) {
        const TParPlano Par = ExtraiParPlano(Plano);
        if (I <= K) continue;
        Nova(I, Par.Dias);
        TDecimal Valor;
        if (I == N) {
          A += Impostos;
          Valor = Centavos(A - Acumulado);
        } else {
          Valor = TDecimal::Percentual(Par.Percentual, A, CasasValor);
          if (I == 1) Valor += Impostos;
        }
        Acumulado += Valor;
        Grava(Valor);
      }
    } else {
      TDecimal Acumulado;
      for (int I = K + 1; I <= N; ++I) {
        D += I == 1 ? 0 : 30;
        Nova(I, D);
        const TDecimal Parte = TDecimal::Quociente(A, Inteiro(N - K), CasasValor);
        TDecimal Valor = Parte;
        if (I == K + 1) {
          if (I == 1) Valor += Impostos;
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
                        TClientDataSet& Installments, std::string Plan, const std::string& StFirst,
                        const TDecimal& StValue, const std::string& IpiFirst, const TDecimal& IpiValue) {
  TGeracao{CamposPedido, Header, Installments, BaseDate}.Executa(KeepCount, InstallmentCount, std::move(Plan),
                                                                 StFirst == "S", StValue, IpiFirst == "S", IpiValue);
}

void GeraParcelasOrcamento(int KeepCount, int InstallmentCount, TClientDataSet& Header, TClientDataSet& Installments,
                           std::string Plan, const std::string& StFirst, const TDecimal& StValue,
                           const std::string& IpiFirst, const TDecimal& IpiValue) {
  TGeracao{CamposOrcamento, Header, Installments, 0}.Executa(KeepCount, InstallmentCount, std::move(Plan),
                                                             StFirst == "S", StValue, IpiFirst == "S", IpiValue);
}

TParcelasDefinePagto::TParcelasDefinePagto(const TDecimal& Total, TDateTime DataBase)
    : FTotal(Centavos(Total)), FDataBase(DataBase) {}

void TParcelasDefinePagto::Carrega(TClientDataSet& Installments) {
  FLinhas.clear();
  for (Installments.First(); !Installments.Eof(); Installments.Next()) {
    const int Dias = Installments.FieldByName("QtdeDiasParcela").AsInteger();
    FLinhas.push_back({Installments.FieldByName("NumeroParcela").AsInteger(), Dias, FDataBase + Dias,
                       Installments.FieldByName("Valor").AsBCD()});
  }
  if (FLinhas.empty()) AdicionaParcela();
}

namespace {

bool Reescala(const TCamposParcelas& Campos, TClientDataSet& Header, TClientDataSet& Installments,
              const TDecimal& ImpostosAnteriores, const TDecimal& ValorAnterior, const TDecimal& ImpostosNovos) {
  if (Centavos(ValorAnterior).EhZero()) return false;
  const TDecimal Total = Header.FieldByName(Campos.ValorTotal).AsBCD();
  const int Ultima = Header.FieldByName("NumeroParcelas").AsInteger();
  // Each value × (Total - ImpostosNovos) / ValorAnterior, exact before its rounding.
  const TDecimal Novo = Total - ImpostosNovos;
  TDecimal Soma;
  for (Installments.First(); !Installments.Eof(); Installments.Next()) {
    const int Numero = Installments.FieldByName("NumeroParcela").AsInteger();
    if (Numero == Ultima) continue;
    const TDecimal Anterior = Installments.FieldByName("Valor").AsBCD();
    const TDecimal Valor =
        Numero == 1
            ? TDecimal::Proporcao(Anterior - ImpostosAnteriores, Novo, ValorAnterior, CasasValor) + ImpostosNovos
            : TDecimal::Proporcao(Anterior, Novo, ValorAnterior, CasasValor);
    Installments.Edit();
    Installments.FieldByName("Valor").SetAsBCD(Valor);
    Installments.Post();
    Soma += Valor;
  }
  if (Installments.Locate("NumeroParcela", {TValor::Inteiro32(Ultima)}, 0)) {
    Installments.Edit();
    Installments.FieldByName("Valor").SetAsBCD(Total - Soma);
    Installments.Post();
  }
  Installments.First();
  return true;
}

}  // namespace

bool ReescalaParcelas(TClientDataSet& Header, TClientDataSet& Installments, const TDecimal& ImpostosAnteriores,
                      const TDecimal& ValorAnterior, const TDecimal& ImpostosNovos) {
  return Reescala(CamposPedido, Header, Installments, ImpostosAnteriores, ValorAnterior, ImpostosNovos);
}

bool ReescalaParcelasOrcamento(TClientDataSet& Header, TClientDataSet& Installments, const TDecimal& ImpostosAnteriores,
                               const TDecimal& ValorAnterior, const TDecimal& ImpostosNovos) {
  return Reescala(CamposOrcamento, Header, Installments, ImpostosAnteriores, ValorAnterior, ImpostosNovos);
}

void TParcelasDefinePagto::DigitaDias(size_t Indice, int Dias) { FLinhas.at(Indice).Dias = Dias; }

void TParcelasDefinePagto::DigitaValor(size_t Indice, const TDecimal& Valor) { FLinhas.at(Indice).Valor = Valor; }

TDecimal TParcelasDefinePagto::Alocado() const {
  TDecimal Soma;
  for (const TLinha& L : FLinhas) Soma = Centavos(Soma + L.Valor);
  return Soma;
}

void TParcelasDefinePagto::AdicionaParcela() {
  TDecimal Soma;
  for (const TLinha& L : FLinhas) Soma += L.Valor;
  FLinhas.push_back({static_cast<int>(FLinhas.size()) + 1, std::nullopt, std::nullopt, Centavos(FTotal - Soma)});
}

void TParcelasDefinePagto::DiasExit(size_t Indice) {
  for (size_t I = Indice; I < FLinhas.size(); ++I)
    if (FLinhas[I].Dias) FLinhas[I].Data = FDataBase + *FLinhas[I].Dias;
}

void TParcelasDefinePagto::DataExit(size_t Indice, TDateTime Data) {
  TLinha& Linha = FLinhas.at(Indice);
  const TDateTime Anterior = Linha.Data.value_or(FDataBase + Linha.Dias.value_or(0));
  const int Delta = static_cast<int>(Data) - static_cast<int>(Anterior);
  if (Delta == 0) return;
  for (size_t I = Indice; I < FLinhas.size(); ++I) {
    FLinhas[I].Dias = FLinhas[I].Dias.value_or(0) + Delta;
    FLinhas[I].Data = FDataBase + *FLinhas[I].Dias;
  }
}

void TParcelasDefinePagto::ValorExit(size_t Indice) {
  if (Centavos(FLinhas.at(Indice).Valor).EhZero()) {
    RemoveParcela(Indice);
    return;
  }
  const TDecimal Soma = Alocado();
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
  TDecimal S;
  for (size_t I = 0; I < Ate; ++I) S = Centavos(S + FLinhas[I].Valor);
  const size_t Linhas = FLinhas.size();
  const auto Vezes = [](size_t N) { return Inteiro(static_cast<int64_t>(N)); };
  if (Ate == Linhas) {
    const TDecimal G = TDecimal::Quociente(FTotal - S, Vezes(Linhas), CasasValor);
    for (size_t I = 0; I + 1 < Linhas; ++I) FLinhas[I].Valor += G;
    FLinhas.back().Valor += Centavos(FTotal - (S + TDecimal::Produto(G, Vezes(Linhas - 1), CasasValor)));
    return;
  }
  const TDecimal G = TDecimal::Quociente(FTotal - S, Vezes(Linhas - Ate), CasasValor);
  if (G.EhZero()) {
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
    Installments.FieldByName("Valor").SetAsBCD(L.Valor);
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
