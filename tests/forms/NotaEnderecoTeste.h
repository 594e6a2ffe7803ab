#pragma once
// The billing address of the invoice being edited typed on its "Endereços"
// tab (the invoice form requires one to save), and the postal-code base its
// municipality lookups read.
#include <string>
#include <utility>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/server/comum/BancoTeste.h"

// Its municipalities and the postal code 80010-000 of Curitiba.
inline void MunicipiosDoCorreio(TSessaoTelas& Sessao) {
  Sessao.ConfiguraCorreio({
      TabelaLocaisCorreio,
      "insert into CEP_LOC values (4106902, 'CURITIBA', 'PR', 'M')",
      "insert into CEP_LOC values (3548500, 'SANTOS', 'SP', 'M')",
      "insert into CEP_LOC values (3550308, 'SAO PAULO', 'SP', 'M')",
      "create table CEP (CEP varchar(8), TIPO varchar(20), LOGRADOURO varchar(100), BAIRRO varchar(60),"
      " CIDADE varchar(60), IBGE integer, UF varchar(2))",
      "insert into CEP values ('80010000', 'RUA', 'XV', 'CENTRO', 'CURITIBA', 4106902, 'PR')",
      "create procedure P_PESQUISARCEP (SCEP varchar(20)) returns (STIPO varchar(20), SLOGRADOURO varchar(100),"
      " SBAIRRO varchar(60), SCIDADE varchar(60), ICODIGOIBGE integer, SUF varchar(2)) as begin"
      " for select TIPO, LOGRADOURO, BAIRRO, CIDADE, IBGE, UF from CEP where CEP = :SCEP"
      " into :STIPO, :SLOGRADOURO, :SBAIRRO, :SCIDADE, :ICODIGOIBGE, :SUF do suspend; end",
  });
}

// The billing address in Curitiba (PR), or with NoEstado in São Paulo, the
// company's state: each control clicked, its text replaced and Tab, the page
// shown before put back.
inline void EnderecoFaturamentoCompleto(TCadNotaFiscalSaida& Tela, bool NoEstado = false) {
  auto* Pagina = TDriverSemJanela::Procura<TTabSheet>(Tela, "TSEnderecos");
  if (!Pagina) return;
  TPageControl* Paginas = Pagina->PageControl();
  TTabSheet* Anterior = Paginas->ActivePage();
  Paginas->SetActivePage(Pagina);
  const std::pair<const char*, const char*> Campos[] = {
      {"DbECCepFaturamento", NoEstado ? "01001000" : "80010000"},
      {"DbECEnderecoFaturamento", "RUA XV"},
      {"DbECNumeroFaturamento", "100"},
      {"DbECBairroFaturamento", "CENTRO"},
      {"DbECMunicipioFaturamento", NoEstado ? "SAO PAULO" : "CURITIBA"},
      {"DbLCBUFFaturamento", NoEstado ? "SP" : "PR"},
      {"DBLCBCodigoMunicipioFaturamento", NoEstado ? "3550308" : "4106902"}};
  for (const auto& [Nome, Texto] : Campos) {
    auto* C = TDriverSemJanela::Procura<TWinControl>(Tela, Nome);
    if (!C) continue;
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    TDriverSemJanela::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    TDriverSemJanela::Digita(Texto);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }
  if (Anterior) Paginas->SetActivePage(Anterior);
}
