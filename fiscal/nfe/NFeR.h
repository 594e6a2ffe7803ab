#pragma once
// The NF-e and NFC-e reader: the XML of a bare "NFe" element or of a
// processed "nfeProc" into the model TNFe, through its own TLeitor. The text
// must be free of NF-e namespace attributes. Tags absent read as empty or
// zero; groups absent leave their model fields as they were.
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/core/Leitor.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"

class TNFe;
struct TFusoLido;
struct TDetCollectionItem;
struct TobsItem;
struct TEndereco;
struct TLocal;
struct TVeiculo;
struct TParcelaIBSCBS;
struct TCredPresRTC;

class TNFeR {
public:
  explicit TNFeR(TNFe& NFe);

  TLeitor Leitor;
  TNFe& NFe;

  // Reads Leitor.Arquivo into the document; raises EVEZuException "Não
  // encontrei o atributo: versao" when infNFe has no numeric versao.
  bool LeXml();

private:
  std::string Texto(std::string_view Tag);
  int32_t Inteiro(std::string_view Tag);
  Currency Valor(std::string_view Tag);
  double Real(std::string_view Tag);
  // As many of its decimals as the decimal type holds.
  TDecimal Decimal(std::string_view Tag);
  TDateTime Data(std::string_view Tag);
  TDateTime DataHora(std::string_view Tag);
  TDateTime DataHora(std::string_view Tag, TFusoLido& Fuso);
  bool Grupo(int Nivel, std::string_view Tag, int Ocorrencia = 1);

  void LeIde();
  void LeNFref();
  void LeEmit();
  void LeEndereco(TEndereco& Endereco, bool PaisPadrao);
  void LeDest();
  void LeLocal(std::string_view Tag, TLocal& Local);
  void LeAutXML();
  void LeItens();
  void LeItem(TDetCollectionItem& Det);
  void LeProd(TDetCollectionItem& Det);
  void LeListasDoProduto(TDetCollectionItem& Det);
  void LeVeicProd(TDetCollectionItem& Det);
  void LeComb(TDetCollectionItem& Det);
  void LeImposto(TDetCollectionItem& Det);
  void LeIcms(TDetCollectionItem& Det);
  void LeIpi(TDetCollectionItem& Det);
  void LeOutrosImpostos(TDetCollectionItem& Det);
  void LeIS(TDetCollectionItem& Det);
  void LeIBSCBS(TDetCollectionItem& Det);
  void LeParcelaIBSCBS(int Nivel, std::string_view Tag, std::string_view Aliquota, std::string_view Valor,
                       TParcelaIBSCBS& P);
  void LeCredPres(std::string_view Tag, TCredPresRTC& C);
  void LeTotaisReforma();
  void LeObservacao(TobsItem& Obs);
  void LeTotal();
  void LeTransp();
  void LeVeiculo(TVeiculo& Veiculo);
  void LeCobr();
  void LePag();
  void LeGruposFinais();
  void LeInfAdic();
  void LeCana();
  void LeAssinaturaSuplementoEProtocolo();

  char FAspas = '"';
  double FVersao = 0;
  bool FReforma = false;  // the note may carry the tax reform's groups
};
