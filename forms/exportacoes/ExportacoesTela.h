#pragma once
// What the state authorities' export screens share: a provider read with its
// parameters, the month fields "MM/AA", the folder chooser and the run that
// writes the files under temporary names and names them when complete.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "forms/comum/DefinicaoTela.h"
#include "platform/base/DataHora.h"
#include "platform/data/Valor.h"

class TGravacaoArquivos;
class TKvClientDataSet;
class TTelaGenerica;

using TParamsExportacao = std::vector<std::pair<std::string, TValor>>;

// DataSet opened on the screen's module's provider with those parameters.
void AbreExportacao(TTelaGenerica& Tela, TKvClientDataSet& DataSet, const char* Provedor,
                    const TParamsExportacao& Params);

// A required month typed "MM/AA" in the component Nome.
DefinicaoCampo CampoMesExportacao(const char* Campo, const char* Caption, const char* Nome, bool MesmaLinha = false);
// The first day of the month of "MM/AA" (years 2000 to 2099); 0 for a text that is no month.
TDateTime MesDoTexto(const std::string& MesAno);

// The required folder "Diretorio" (ECDiretorio) and a required file name.
DefinicaoCampo CampoPastaExportacao();
DefinicaoCampo CampoArquivoExportacao(const char* Campo, const char* Caption, const char* Nome);
// The directions of the invoice exports "TipoNota" (RGTipoNota): "0" both, "1" entries, "2" exits.
DefinicaoCampo CampoTipoNotaExportacao();

// The bookkeeping exports' period: a month "MM/AA" (MesAno) and days of it.
DefinicaoCampo CampoDiaExportacao(const char* Campo, const char* Caption, const char* Nome, bool MesmaLinha = false);
// The day of the month typed; 0 when the two make no date.
TDateTime DiaDoMesExportacao(TTelaGenerica& Tela, const char* Campo);
// The month before today in MesAno, DiaInicial 1 and each of DiasFinais its last day.
void MesAnteriorExportacao(TTelaGenerica& Tela, std::initializer_list<const char*> DiasFinais);
// Leaving a day: one that makes no date with the month is refused ("Data
// inválida:" and the date typed), the focus kept; the final day also before
// the initial one ("Dia Inicial maior que o Dia Final").
void ConfereDiaExportacao(TTelaGenerica& Tela, const char* Campo);
// A month changed: each of Dias past its last day lowered to it.
void AjustaDiasAoMesExportacao(TTelaGenerica& Tela, std::initializer_list<const char*> Dias);
// The folder made when missing; false with the message when it cannot be.
bool CriaPastaExportacao(const std::string& Pasta);

// The folder chooser on the field's folder; a folder chosen replaces it.
void EscolhePastaExportacao(TTelaGenerica& Tela, const char* Campo);

// Escreve's files written in Pasta and named when it returns; a value that
// does not fit or a file error shows its message, leaves no file and
// answers false.
bool GravaArquivosExportacao(const std::string& Pasta, const std::function<void(TGravacaoArquivos&)>& Escreve);
