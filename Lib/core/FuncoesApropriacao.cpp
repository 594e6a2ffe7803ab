#include "Lib/core/FuncoesApropriacao.h"

#include "Lib/core/ConsultaTela.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"

namespace {

long double Cents(long double Valor) { return Arredonda(2, Valor); }
long double Seis(long double Valor) { return Arredonda(6, Valor); }

// Where the cost-centre and the area templates differ.
struct TModeloRateio {
  const char* Consulta;  // the named select of the template's rows
  const char* CampoLinha;       // the line's key field
  const char* CampoModelo;      // the template row's key field
  const char* CampoPercentual;  // the template row's percentage
};

constexpr TModeloRateio RateioCentroCusto{"Sistema.RateioCentroCusto", "FK_CentroCusto", "FK_CentroCusto",
                                          "Percentual"};
constexpr TModeloRateio RateioAreas{"Sistema.RateioAreas", "FK_Areas", "FK_AreasEmpresa", "PercentualRateio"};

struct TAplicacaoRateio {
  int ChaveTitulo;
  const std::string& NomeCampoChave;
  TClientDataSet& Apropriacoes;
  const TFuncaoValorApropriacao& FuncaoValor;
  const TAtualizaControle& Controle;
  TDateTime Data;
  const std::string& DebitoCredito;
  const std::string& DescricaoHistorico;

  void Acrescenta(const char* CampoLinha, const TValor& Chave, long double Percentual) {
    Apropriacoes.Append();
    Apropriacoes.FieldByName(NomeCampoChave).SetAsInteger(ChaveTitulo);
    Apropriacoes.FieldByName(CampoLinha).SetValue(Chave);
    Apropriacoes.FieldByName("Percentual").SetAsFloat(static_cast<double>(Seis(Percentual)));
    Apropriacoes.FieldByName("Valor").SetAsFloat(static_cast<double>(Cents(FuncaoValor())));
    Apropriacoes.FieldByName("Data").SetAsDateTime(Data);
    Apropriacoes.FieldByName("DebitoCredito").SetAsString(DebitoCredito);
    Apropriacoes.FieldByName("DescricaoHistorico").SetAsString(DescricaoHistorico);
    if (Controle) Controle();
    Apropriacoes.Post();
  }

  void Aplica(const TModeloRateio& Modelo, int Padrao, int Rateio) {
    if (Rateio != 0) {
      auto Q = ConsultaTela(Modelo.Consulta);
      Q->Params[0].Value = TValor::Inteiro32(Rateio);
      if (!Q->AbreAtivo()) return;
      while (!Apropriacoes.IsEmpty()) {
        Apropriacoes.First();
        Apropriacoes.Delete();
      }
      for (Q->First(); !Q->Eof(); Q->Next())
        Acrescenta(Modelo.CampoLinha, Q->FieldByName(Modelo.CampoModelo).Value(),
                   Q->FieldByName(Modelo.CampoPercentual).AsFloat());
      return;
    }
    if (Padrao != 0) Acrescenta(Modelo.CampoLinha, TValor::Inteiro32(Padrao), 100);
  }
};

template <class F>
void CadaLinha(TClientDataSet& Apropriacoes, F Altera) {
  Apropriacoes.DisableControls();
  for (Apropriacoes.First(); !Apropriacoes.Eof(); Apropriacoes.Next()) {
    Apropriacoes.Edit();
    Altera();
    Apropriacoes.Post();
  }
  Apropriacoes.First();
  Apropriacoes.EnableControls();
}

}  // namespace

long double CalculaPercentualApropriacao(long double Valor, long double Total, long double OutrosValores,
                                         long double OutrosPercentuais) {
  if (Total == 0) return 0;
  const long double Percentual = Seis(Valor / Total * 100);
  if (Seis(Percentual + OutrosPercentuais) > 100 || Cents(Valor + OutrosValores) >= Cents(Total))
    return 100 - OutrosPercentuais;
  return Percentual;
}

long double CalculaValorApropriacao(long double Percentual, long double Total, long double OutrosValores,
                                    long double OutrosPercentuais) {
  const long double Valor = Cents(Total * Percentual / 100);
  if (Cents(Valor + OutrosValores) > Cents(Total) || Seis(Percentual + OutrosPercentuais) >= 100)
    return Total - OutrosValores;
  return Valor;
}

void RecalculaPercentualApropriacao(const TEditApropriacao& Edit, TField& CampoPercentual, long double TotalTitulo,
                                    long double TotalValores, long double TotalPercentuais) {
  if (Edit.Atual == Edit.Entrada) return;
  const long double Percentual = CalculaPercentualApropriacao(Edit.Atual, TotalTitulo, TotalValores - Edit.Entrada,
                                                              TotalPercentuais - CampoPercentual.AsFloat());
  CampoPercentual.SetAsFloat(static_cast<double>(Seis(Percentual)));
}

void RecalculaValorApropriacao(const TEditApropriacao& Edit, TField& CampoValor, long double TotalTitulo,
                               long double TotalValores, long double TotalPercentuais) {
  if (Edit.Atual == Edit.Entrada) return;
  const long double Valor = CalculaValorApropriacao(Edit.Atual, TotalTitulo, TotalValores - CampoValor.AsFloat(),
                                                    TotalPercentuais - Edit.Entrada);
  CampoValor.SetAsFloat(static_cast<double>(Cents(Valor)));
}

void RecalculaValoresApropriacao(TClientDataSet& Apropriacoes, long double NovoTotal) {
  long double Valores = 0, Percentuais = 0;
  CadaLinha(Apropriacoes, [&] {
    const long double Percentual = Apropriacoes.FieldByName("Percentual").AsFloat();
    const long double Valor = Cents(CalculaValorApropriacao(Percentual, NovoTotal, Valores, Percentuais));
    Apropriacoes.FieldByName("Valor").SetAsFloat(static_cast<double>(Valor));
    Valores = Cents(Valores + Valor);
    Percentuais = Seis(Percentuais + Percentual);
  });
}

void AplicaRateioCentroCusto(int CentroCustoPadrao, int Rateio, int ChaveTitulo, const std::string& NomeCampoChave,
                             TClientDataSet& Apropriacoes, const TFuncaoValorApropriacao& FuncaoValor,
                             const TAtualizaControle& Controle, TDateTime Data, const std::string& DebitoCredito,
                             const std::string& DescricaoHistorico) {
  TAplicacaoRateio{ChaveTitulo, NomeCampoChave, Apropriacoes, FuncaoValor, Controle, Data, DebitoCredito,
                   DescricaoHistorico}
      .Aplica(RateioCentroCusto, CentroCustoPadrao, Rateio);
}

void AplicaRateioAreas(int AreaPadrao, int Rateio, int ChaveTitulo, const std::string& NomeCampoChave,
                       TClientDataSet& Apropriacoes, const TFuncaoValorApropriacao& FuncaoValor,
                       const TAtualizaControle& Controle, TDateTime Data, const std::string& DebitoCredito,
                       const std::string& DescricaoHistorico) {
  TAplicacaoRateio{ChaveTitulo, NomeCampoChave, Apropriacoes, FuncaoValor, Controle, Data, DebitoCredito,
                   DescricaoHistorico}
      .Aplica(RateioAreas, AreaPadrao, Rateio);
}

void AtualizaDataApropriacoes(TClientDataSet& ClassesFinanceiras, TClientDataSet& Areas,
                              TClientDataSet& CentrosCusto, TDateTime Data) {
  for (TClientDataSet* D : {&ClassesFinanceiras, &Areas, &CentrosCusto})
    CadaLinha(*D, [&] { D->FieldByName("Data").SetAsDateTime(Data); });
}

void AtualizaHistoricoApropriacoes(const std::string& Texto, TClientDataSet& CentrosCusto, TClientDataSet& Areas,
                                   TClientDataSet& ClassesFinanceiras) {
  for (TClientDataSet* D : {&CentrosCusto, &Areas, &ClassesFinanceiras})
    CadaLinha(*D, [&] { D->FieldByName("DescricaoHistorico").SetAsString(Texto); });
}
