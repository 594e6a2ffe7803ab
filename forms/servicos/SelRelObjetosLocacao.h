#pragma once
// "Relatório de Objetos de Locação": the group and the object (empty for
// all), all, rented or not rented objects and the inactive ones too,
// handed to the layout chosen (report select 39).
#include <string>
#include <vector>

#include "forms/estoque/SelecaoRelatorioTela.h"

class TKvCheckBox;
class TKvRadioGroup;

class TSelRelObjetosLocacao : public TSelecaoRelatorioTela {
public:
  explicit TSelRelObjetosLocacao(TComponent* Dono);

  TKvDbLookupComboBox *DBLCGrupoObjetos, *DBLCObjeto;
  TKvRadioGroup* RGObjetos;
  TKvCheckBox* CKIncluiInativos;

  std::vector<std::string> Linhas() override;
  std::string Titulo() override;
};

void AbreSelRelObjetosLocacao(TComponent* Dono);
