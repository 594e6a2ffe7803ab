#pragma once
// The NF-e and NFC-e writer: the model TNFe as the XML of the published
// layouts 2.00, 3.10 and 4.00, written group by group through its own
// TGerador. Broken rules become alerts; the XML is written in full anyway.
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/core/Conversao.h"
#include "fiscal/core/DFeUtil.h"
#include "fiscal/core/Gerador.h"

class TNFe;
struct TLocal;

// False only for a code of exactly six characters other than "ISENTO".
bool ValidaCodigoAnvisa(const std::string& Codigo);

// The options of the NF-e writer (not those of the engine).
class TGeradorOpcoesNFe {
public:
  TdfTagAssinatura GerarTagAssinatura = taSomenteSeAssinada;
  // Completes a missing municipality code or name through the IBGE lookup,
  // whose cache file lies in PathArquivoMunicipios.
  bool NormatizarMunicipios = false;
  std::string PathArquivoMunicipios;
};

class TNFeW {
public:
  explicit TNFeW(TNFe& NFe);

  TGerador Gerador;
  TGeradorOpcoesNFe Opcoes;
  TNFe& NFe;

  // The XML into Gerador.ArquivoFormatoXML, rebuilding the access key, the
  // Id and ide's cNF and cDV in the model; true when no alert was raised.
  bool GeraXml();
  const std::string& ChaveAcesso() const { return FChaveAcesso; }

  void GravaInfNFe();
  void GravaIde();
  void GravaNFref();
  void GravaRefNFe(size_t Indice);
  void GravaRefNF(size_t Indice);
  void GravaRefNFP(size_t Indice);
  void GravaRefCTe(size_t Indice);
  void GravaRefECF(size_t Indice);
  void GravaEmit();
  void GravaEnderEmit();
  void GravaAvulsa();
  void GravaDest();
  void GravaEnderDest();
  void GravaRetirada();
  void GravaEntrega();
  void GravaAutXML();
  void GravaDet();
  void GravaProd(size_t Item);
  void GravaNVE(size_t Item);
  void GravaDI(size_t Item);
  void GravaAdi(size_t Item, size_t Declaracao);
  void GravaDetExport(size_t Item);
  void GravaRastro(size_t Item);
  void GravaImposto(size_t Item);
  void GravaVeicProd(size_t Item);
  void GravaMed(size_t Item);
  void GravaArma(size_t Item);
  void GravaComb(size_t Item);
  void GravaCIDE(size_t Item);
  void GravaEncerrante(size_t Item);
  void GravaOrigComb(size_t Item);
  void GravaICMSComb(size_t Item);
  void GravaICMSInter(size_t Item);
  void GravaICMSCons(size_t Item);

  // Outside Brazil (country other than 1058) every address is "EXTERIOR".
  TMunicipioUf AjustaMunicipioUf(int32_t cMun, const std::string& xMun,
                                 const std::string& UF, int32_t cPais) const;

private:
  void MontaChave();
  void GravaInfNFeSupl();
  void GravaAssinatura();
  std::string Protocolo() const;
  void GravaGtin(std::string& Gtin, std::string_view Id, std::string_view Tag,
                 std::string_view Descricao);
  void AlertaOcorrencias(size_t Quantidade, size_t Maximo, std::string_view Id,
                         std::string_view Tag);
  void GravaLocal(std::string_view Grupo, char Letra, const TLocal& Local,
                  const TMunicipioUf& Ajustado);

  bool FLayout310 = false;
  std::string FChaveAcesso;
};
