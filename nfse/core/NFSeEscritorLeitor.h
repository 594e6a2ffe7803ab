#pragma once
// The writer of one note's RPS and the reader of one document into a note,
// with what the provider gives them before they run. Each layout supplies
// its own; these bases raise.
#include <cstdint>
#include <string>
#include <vector>

#include "nfse/core/NFSe.h"

class TTabelaServicos;

namespace NFSe {

class TNFSeWClass {
public:
  explicit TNFSeWClass(TNFSe& NFSe) : NFSe(NFSe) {}
  virtual ~TNFSeWClass() = default;
  TNFSeWClass(const TNFSeWClass&) = delete;
  TNFSeWClass& operator=(const TNFSeWClass&) = delete;

  TNFSe& NFSe;
  int32_t Ambiente = 0;  // 0 production, 1 homologation
  int32_t CodMunEmit = 0;
  std::string CNPJPrefeitura, Usuario, Senha, ChaveAcesso, ChaveAutoriz, FraseSecreta;
  TnfseProvedor Provedor = TnfseProvedor::proNenhum;
  TVersaoNFSe VersaoNFSe = TVersaoNFSe::ve100;
  const TTabelaServicos* IniParams = nullptr;
  std::string FormatoAlerta;
  bool RetirarAcentos = true, RetirarEspacos = true, IdentarXML = false;

  std::string ConteudoTxt;  // the document of a text layout
  std::string Xml;          // the document written
  std::vector<std::string> ListaDeAlertas;

  virtual std::string NomeClasse() const { return "TNFSeWClass"; }
  virtual bool GeraXml();
};

// The kind of document a reader found.
enum class TTipoXmlNFSe : uint8_t { txmlRPS, txmlNFSe, txmlEvento };

class TNFSeRClass {
public:
  explicit TNFSeRClass(TNFSe& NFSe) : NFSe(NFSe) {}
  virtual ~TNFSeRClass() = default;
  TNFSeRClass(const TNFSeRClass&) = delete;
  TNFSeRClass& operator=(const TNFSeRClass&) = delete;

  TNFSe& NFSe;
  std::string Arquivo;  // the text read, as the reader leaves it
  int32_t Ambiente = 0;
  TnfseProvedor Provedor = TnfseProvedor::proNenhum;
  const TTabelaServicos* IniParams = nullptr;
  TTipoXmlNFSe tpXML = TTipoXmlNFSe::txmlRPS;

  virtual std::string NomeClasse() const { return "TNFSeRClass"; }
  virtual bool LeXml();
};

}  // namespace NFSe
