#pragma once
// The MDF-e reader: the XML of a bare "MDFe" element or of a processed
// "mdfeProc" into the model TMDFe, in one pass of its own TLeitor. Groups are
// found by name in exact case, tags by name letter case aside; tags absent
// read as empty or zero, groups absent leave their model fields as they
// were and repeated groups are appended to the model's lists. The road seals
// lacRodo are not read.
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/core/Colecao.h"
#include "fiscal/core/Leitor.h"
#include "platform/base/DataHora.h"

namespace MDFe {

class TMDFe;
struct Tprop;
struct TinfUnidTranspCollectionItem;
struct TPeriCollectionItem;

class TMDFeR {
 public:
  explicit TMDFeR(TMDFe& MDFe);

  TLeitor Leitor;
  TMDFe& MDFe;

  // Reads Leitor.Arquivo into the model. Raises EVEZuException "Não
  // encontrei o atributo: Id" or "Não encontrei o atributo: versao" when
  // infMDFe lacks them, EConvertError for a cMDF or nNF that is not an
  // integer and for a date that does not read; what was read stays.
  bool LeXml();

 private:
  std::string Texto(std::string_view Tag);
  int32_t Inteiro(std::string_view Tag);
  int32_t InteiroEstrito(std::string_view Tag);
  double Decimal(TTipoCampoXml Tipo, std::string_view Tag);
  TDateTime Data(std::string_view Tag);
  TDateTime DataHora(std::string_view Tag);
  bool Grupo(int Nivel, std::string_view Tag, int Ocorrencia = 1);
  bool Layout300() const;

  void LeIde();
  void LeEmit();
  void LeInfModal();
  void LeRodo();
  void LeInfANTT();
  void LeVeiculos();
  void LeProp(Tprop& Prop, int Nivel);
  void LeAereo();
  void LeAquav();
  void LeFerrov();
  void LeInfDoc();
  void LeUnidades(TColecao<TinfUnidTranspCollectionItem>& Unidades, int Nivel);
  void LePerigosos(TColecao<TPeriCollectionItem>& Perigosos, int Nivel);
  void LeSeg();
  void LeProdPred();
  void LeGruposFinais();
  void LeAssinaturaSuplementoEProtocolo();
};

}  // namespace MDFe
