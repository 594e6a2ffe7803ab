#pragma once
// The NF-e building benchmarks' operations form over a session of its own:
// the registrations and the base invoice written, the component signing with
// the test certificate without filing; Monta builds the open invoice as the
// only note.
#include "Lib/core/KvAmbiente.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "forms/fiscal/OperacoesDFe.h"
#include "tests/comum/CertificadosTeste.h"
#include "tests/forms/NotaNFeTeste.h"
#include "tests/forms/SessaoTelas.h"

class TNotaMontada {
public:
  TNotaMontada() {
    Sessao.Executa(Cadastros);
    Sessao.Executa(NotaBase);
    KvAmbiente().Versao = "1.0";
    TConfiguracoesNFe& C = Form.NFe.Configuracoes();
    C.Certificados().AtribuiArquivoPFX(CertificadosTeste().ClientePfx().string());
    C.Certificados().AtribuiSenha(TCertificadosTeste::Senha);
    C.Arquivos().Salvar = false;
  }

  NotaFiscal& Monta() {
    Form.NFe.Notas().Limpa();
    Form.PreencheNFe();
    return Form.NFe.Notas().PegaItemNFe(0);
  }

  TSessaoTelas Sessao;
  TForm Dono{nullptr};
  TOperacoesDFe Form{&Dono};
};
