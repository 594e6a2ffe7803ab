#pragma once
// The apportionment of a title's value by financial class, area and cost
// centre: lines of Percentual (6 decimals) and Valor (2 decimals) that add up
// to the title's value and to 100 %, the line that reaches either taking the rest.
// A total of 0 gives a percentage of 0.
#include <functional>
#include <string>

#include "platform/base/DataHora.h"

class TClientDataSet;
class TField;

long double CalculaPercentualApropriacao(long double Valor, long double Total, long double OutrosValores,
                                         long double OutrosPercentuais);
long double CalculaValorApropriacao(long double Percentual, long double Total, long double OutrosValores,
                                    long double OutrosPercentuais);

// A line's edit as it was on entering and as it is now.
struct TEditApropriacao {
  long double Entrada = 0;
  long double Atual = 0;
};

// After the line's value edit: its percentage from the new value.
void RecalculaPercentualApropriacao(const TEditApropriacao& Edit, TField& CampoPercentual, long double TotalTitulo,
                                    long double TotalValores, long double TotalPercentuais);
// After the line's percentage edit: its value from the new percentage.
void RecalculaValorApropriacao(const TEditApropriacao& Edit, TField& CampoValor, long double TotalTitulo,
                               long double TotalValores, long double TotalPercentuais);

// Every line's value from its percentage over the new total.
void RecalculaValoresApropriacao(TClientDataSet& Apropriacoes, long double NovoTotal);

// The value of the line being filled, asked after its percentage is set.
using TFuncaoValorApropriacao = std::function<long double()>;
// Refreshes the control that shows the lines; may be empty.
using TAtualizaControle = std::function<void()>;

// The template's lines in place of the dataset's (left as they were when the
// template query does not open); without a template one line of 100 % for
// the default centre; with neither, nothing.
void AplicaRateioCentroCusto(int CentroCustoPadrao, int Rateio, int ChaveTitulo, const std::string& NomeCampoChave,
                             TClientDataSet& Apropriacoes, const TFuncaoValorApropriacao& FuncaoValor,
                             const TAtualizaControle& Controle, TDateTime Data, const std::string& DebitoCredito,
                             const std::string& DescricaoHistorico);
void AplicaRateioAreas(int AreaPadrao, int Rateio, int ChaveTitulo, const std::string& NomeCampoChave,
                       TClientDataSet& Apropriacoes, const TFuncaoValorApropriacao& FuncaoValor,
                       const TAtualizaControle& Controle, TDateTime Data, const std::string& DebitoCredito,
                       const std::string& DescricaoHistorico);

void AtualizaDataApropriacoes(TClientDataSet& ClassesFinanceiras, TClientDataSet& Areas,
                              TClientDataSet& CentrosCusto, TDateTime Data);
void AtualizaHistoricoApropriacoes(const std::string& Texto, TClientDataSet& CentrosCusto, TClientDataSet& Areas,
                                   TClientDataSet& ClassesFinanceiras);
