#pragma once
// What the technician's forms over one maintenance document share
// (LancamentoManutencao.cpp): the document opened by its key in edit, the
// register's toolbar hidden; the radio group "Situação" with the date of
// each status it writes, checked against the document's date and the
// start; the history rows of the choice written in the save's transaction;
// and "&Confirma" and "C&ancela" (Esc) under it.
#include <functional>
#include <vector>

#include "forms/servicos/CadManutencao.h"
#include "platform/base/DataHora.h"

class TKvEditDate;
class TKvRadioGroup;

// The date of one status the form writes.
struct TDataLancamentoManutencao {
  int Status;                // 2
  const char* Nome;          // EDEmDiagnostico
  const char* Caption;       // "Em Diagnostico"
  const char* AntesEmissao;  // refused before the document's date
  const char* AntesInicio;   // refused before the first date's; nullptr: not checked
};

// A choice of the group: its status, the history rows it deletes and those
// it writes with their dates.
struct TEscolhaLancamentoManutencao {
  const char* Caption;
  int Status;
  std::vector<int> Apaga, Escreve;
};

struct TRegrasLancamentoManutencao {
  std::vector<TEscolhaLancamentoManutencao> Escolhas;  // the first: "Em Aberto"
  // In the order the history is read, the last row found choosing; the
  // first is the start's, chosen when none is found and kept but at "Em Aberto".
  std::vector<TDataLancamentoManutencao> Datas;
  int Colunas;
};

class TLancamentoManutencao {
public:
  TLancamentoManutencao(TCadManutencao& Tela, const TRegrasLancamentoManutencao& Regras);

  // The document of the key read and put in edit; false when there is none.
  static bool AbreDocumento(TCadManutencao& Tela, int Chave);
  // On show: the document in edit and the choice its history holds.
  void Prepara();
  // The status of the choice.
  int Situacao() const;
  void SituacaoMudou();
  // The date of the status typed; 0 when empty or none.
  TDateTime Data(int Status) const;
  // Each date against the document's date and the start: false refused with its message.
  bool ConfereDatas();
  // The choice's history rows, in the save's transaction.
  void GravaHistorico();
  void Confirma();
  void Cancela();

private:
  TKvEditDate* Edit(int Status) const;
  bool ConfereData(const TDataLancamentoManutencao& D);
  TCadManutencao& FTela;
  TRegrasLancamentoManutencao FRegras;
  TKvRadioGroup* FGrupo = nullptr;
  std::vector<TKvEditDate*> FDatas;
};

// The register's definition as a technician's form of the class and
// routine: the header and "Dados Adicionais" shown only, no notes page, no
// new or deleted document, no search or print, and the form's own show.
DefinicaoTela DefinicaoLancamentoManutencao(DefinicaoTela D, const char* Classe, const char* Rotina,
                                            const char* Argumentos, std::function<void(TTelaGenerica&)> Mostrada);
