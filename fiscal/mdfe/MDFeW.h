#pragma once
// The MDF-e writer: the model TMDFe as the XML of layout 1.00 or 3.00,
// written group by group through its own TGerador, with the access key
// written back into the model. Broken rules become alerts; the XML is
// written in full anyway. No XML declaration is written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/core/Colecao.h"
#include "fiscal/core/Conversao.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Gerador.h"
#include "fiscal/mdfe/ConversaoMDFe.h"

namespace MDFe {

class TMDFe;
struct Tprop;
struct TvalePed;
struct TinfUnidTranspCollectionItem;
struct TPeriCollectionItem;

// The options of the MDF-e writer (not those of the engine).
class TGeradorOpcoesMDFe {
 public:
  bool NormatizarMunicipios = false;  // the issuer's municipality completed from the IBGE table
  TdfTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
  std::string PathArquivoMunicipios;  // folder of the IBGE table cache
};

class TMDFeW {
 public:
  explicit TMDFeW(TMDFe& MDFe);

  TGerador Gerador;
  TMDFe& MDFe;
  TGeradorOpcoesMDFe Opcoes;
  TVersaoMDFe VersaoDF = ve300;  // set by GeraXml from the document
  int32_t IdCSRT = 0;
  std::string CSRT;  // secret: only its hash is written

  // The XML into Gerador.ArquivoFormatoXML, rebuilding the access key, the
  // ID and ide's cMDF and cDV in the model; true when no alert was raised.
  bool GeraXml();
  const std::string& ChaveAcesso() const { return FChaveAcesso; }

  void GeraInfMDFe();
  void GeraIde();
  void GeraInfMunCarrega();
  void GeraInfPercurso();
  void GeraEmit();
  void AjustaMunicipio();
  void GeraEnderEmit();
  void GeraInfDoc();
  void GeraSeg();
  void GeraProdPred();
  void GeraTot();
  void GeraLacres();
  void GeraAutXML();
  void GeraInfAdic();
  void GeraInfRespTec();

  // The modal groups.
  void GeraInfModal();
  void GeraRodo();
  void GeraVeicTracao();
  void GeraVeicReboque();
  void GeraValePed();
  void GeraInfCIOT();
  void GeraInfContratante();
  void GeraInfPag();
  void GeraLacRodo();
  void GeraAereo();
  void GeraAquav();
  void GeraFerrov();

 private:
  bool Layout300() const { return VersaoDF == ve300; }
  void MontaChave();
  void GeraDataHora(std::string_view Id, std::string_view Tag, int16_t Ocorrencias, double DataHora,
                    std::string_view Descricao);
  void GeraUf(std::string_view Id, std::string_view Tag, int16_t Ocorrencias, const std::string& UF,
              std::string_view Descricao);
  void GeraChave(std::string_view Id, std::string_view Tag, const std::string& Chave,
                 std::string_view Descricao);
  void GeraInfUnidTransp(const TColecao<TinfUnidTranspCollectionItem>& Unidades);
  void GeraPeri(const TColecao<TPeriCollectionItem>& Perigosos, std::string_view IdAlerta);
  void GeraProp(const Tprop& Prop, int PrimeiroId);
  void GeraDisp(const TvalePed& ValePed);
  void AlertaOcorrencias(size_t Quantidade, size_t Maximo, std::string_view Id,
                         std::string_view Tag, std::string_view Descricao = "");

  std::string FChaveAcesso;
  TMunicipioUf FMunicipio;  // the issuer's municipality as written
};

}  // namespace MDFe
