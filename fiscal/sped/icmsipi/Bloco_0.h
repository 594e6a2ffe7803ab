/*
 * Holds the block 0 records until they are written. Registers 0000 and 0002 are members of the
 * block itself; the others hang from the opening record FAbertura, with 0220 one level deeper,
 * inside its 0200. Callers fill records through the Pega and Cria methods, then write 0000, 0001
 * and 0990. Blocks 1, B and C read version, state, profile and items from here while writing, so
 * this data must be complete before they start.
 */
#pragma once
// Block 0 of the EFD ICMS/IPI file: the taxpayer, the period and the
// references the other blocks point to.
#include <cstdint>
#include <string>
#include <string_view>

#include "fiscal/sped/icmsipi/Tipos.h"
#include "platform/base/Decimal.h"

namespace SPEDFiscal {

enum TEFDCodFin : unsigned char { raOriginal, raSubstituto };
enum TEFDIndAtiv : unsigned char { atIndustrial, atOutros };
// Written "00" to "10" and "99".
enum TEFDTipoItem : unsigned char {
  // The position is the code up to tiOutrosInsumos, which is 10; tiOutras is 11 but is written
  // "99", so a plain number-to-text conversion would be wrong for it.
  tiMercadoriaRevenda, tiMateriaPrima, tiEmbalagem, tiProdutoProcesso, tiProdutoAcabado,
  tiSubproduto, tiProdutoIntermediario, tiMaterialConsumo, tiAtivoImobilizado, tiServicos,
  tiOutrosInsumos, tiOutras,
};

struct TRegistro0000 {
  // Blocks 1 and C compare this with >=, so the order of the version enum decides which fields
  // they write.
  TEFDCodVer COD_VER = vlVersao001;
  TEFDCodFin COD_FIN = raOriginal;
  TDateTime DT_INI = 0;
  TDateTime DT_FIN = 0;
  std::string NOME, CNPJ, CPF, UF, IE;
  int COD_MUN = 0;
  std::string IM, SUFRAMA;
  TEFDIndPerfil IND_PERFIL = pfPerfilA;
  TEFDIndAtiv IND_ATIV = atIndustrial;
};

struct TRegistro0002 {
  std::string CLAS_ESTAB_IND;
};

struct TRegistro0005 {
  std::string FANTASIA, CEP, END, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
};

struct TRegistro0100 {
  std::string NOME, CPF, CRC, CNPJ, CEP, END, NUM, COMPL, BAIRRO, FONE, FAX, EMAIL;
  int COD_MUN = 0;
};

struct TRegistro0150 {
  std::string COD_PART, NOME, COD_PAIS, CNPJ, CPF, IE;
  int COD_MUN = 0;
  std::string SUFRAMA, END, NUM, COMPL, BAIRRO;
};
using TRegistro0150List = TRegistroList<TRegistro0150>;

struct TRegistro0190 {
  std::string UNID, DESCR;
};
using TRegistro0190List = TRegistroList<TRegistro0190>;

struct TRegistro0220 {
  std::string UNID_CONV;
  TDecimal FAT_CONV;
  std::string COD_BARRA;
};
using TRegistro0220List = TRegistroList<TRegistro0220>;

struct TRegistro0200 {
  std::string COD_ITEM, DESCR_ITEM, COD_BARRA, COD_ANT_ITEM, UNID_INV;
  TEFDTipoItem TIPO_ITEM = tiMercadoriaRevenda;
  std::string COD_NCM, EX_IPI, COD_GEN, COD_LST;
  TNumeroOpcional ALIQ_ICMS;
  std::string CEST;
  // The conversions are held inside the item and go when it goes.
  TRegistro0220List Registro0220;
};

// A class rather than an alias, to add the lookup with which block C checks the item codes of
// C425.
class TRegistro0200List : public TRegistroList<TRegistro0200> {
public:
  bool ExisteItem(std::string_view CodItem) const;
};

struct TRegistro0400 {
  std::string COD_NAT, DESCR_NAT;
};
using TRegistro0400List = TRegistroList<TRegistro0400>;

// 0005 and 0100 are single records, the rest lists. IND_MOV comes from the base.
struct TRegistro0001 : TOpenBlocos {
  TRegistro0005 Registro0005;
  TRegistro0100 Registro0100;
  TRegistro0150List Registro0150;
  TRegistro0190List Registro0190;
  TRegistro0200List Registro0200;
  TRegistro0400List Registro0400;
};

// The address of this counter is a template argument of the block below.
struct TRegistro0990 {
  int64_t QTD_LIN_0 = 0;
};

class TBloco_0 : public TBlocoEFD<TRegistro0001, TRegistro0990, &TRegistro0990::QTD_LIN_0> {
public:
  TBloco_0();

  TRegistro0000& PegaRegistro0000() { return F0000; }
  TRegistro0001& PegaRegistro0001() { return FAbertura; }
  TRegistro0002& PegaRegistro0002() { return F0002; }
  TRegistro0005& PegaRegistro0005() { return FAbertura.Registro0005; }
  TRegistro0100& PegaRegistro0100() { return FAbertura.Registro0100; }
  TRegistro0990& PegaRegistro0990() { return FEncerramento; }
  const TRegistro0000& Registro0000() const { return F0000; }
  const TRegistro0200List& Registro0200() const { return FAbertura.Registro0200; }

  TRegistro0150& CriaRegistro0150() { return FAbertura.Registro0150.New(); }
  TRegistro0190& CriaRegistro0190() { return FAbertura.Registro0190.New(); }
  TRegistro0200& CriaRegistro0200() { return FAbertura.Registro0200.New(); }
  // Needs an existing 0200: add an item, then its conversions, then the next item.
  TRegistro0220& CriaRegistro0220();  // in the last 0200
  TRegistro0400& CriaRegistro0400() { return FAbertura.Registro0400.New(); }

  void WriteRegistro0000();
  void WriteRegistro0001();  // with 0002 and every child
  void WriteRegistro0990();
  // F0000 and F0002 belong to this class, so the base cannot reset them.
  void LimpaBloco() override;

  TWriteRegistroEvent OnBeforeWriteRegistro0000, OnBeforeWriteRegistro0200,
      OnBeforeWriteRegistro0206, OnBeforeWriteRegistro0500, OnBeforeWriteRegistro0600,
      OnBeforeWriteRegistro0990;
  TWriteRegistroEvent OnWriteRegistro0000, OnWriteRegistro0200, OnWriteRegistro0206,
      OnWriteRegistro0500, OnWriteRegistro0600, OnWriteRegistro0990;
  TWriteRegistroEvent OnAfterWriteRegistro0000, OnAfterWriteRegistro0200,
      OnAfterWriteRegistro0206, OnAfterWriteRegistro0500, OnAfterWriteRegistro0600,
      OnAfterWriteRegistro0990;

private:
  void WriteRegistro0002();
  void WriteRegistro0005();
  void WriteRegistro0100();
  void WriteRegistro0150();
  void WriteRegistro0190();
  void WriteRegistro0200();
  // Takes the parent item because the conversions are stored in it.
  void WriteRegistro0220(const TRegistro0200& Item);
  void WriteRegistro0400();

  TRegistro0000 F0000;
  TRegistro0002 F0002;
};

}  // namespace SPEDFiscal
